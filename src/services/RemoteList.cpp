/*
 * Shows the states of a list that is filled from a reply. `clear` switches to the spinner,
 * `addRow` makes the rows, and `finish` has to come after the last of them, as it lays them out
 * and counts them.
 */
#include "services/RemoteList.h"

#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/Templates.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "shell/StringTable.h"

namespace vantor {

void RemoteList::load(const Properties& properties) {
    properties.read("row", rowTemplate_);
}

Node& RemoteList::rows() const {
    return node().at("scrollView/rows");
}

void RemoteList::clear() {
    rows().destroyChildren();
    node().at("spinner").setActive(true);
    node().at("label_empty").setActive(false);
}

Node& RemoteList::addRow() {
    return engine().templates().require(rowTemplate_, rows());
}

void RemoteList::finish(bool wasAnswered) {
    rows().at<Grid>().reposition();
    node().at<ScrollView>("scrollView").resetPosition();
    node().at("spinner").setActive(false);

    Label& message = node().at<Label>("label_empty");
    // A failed request adds no rows, so its message shows through the same test as an empty reply.
    message.node().setActive(rows().childCount() == 0);
    if (wasAnswered) {
        message.setWord("NO_SCORES");
    } else {
        message.setText(StringTable::instance(engine()).UNABLE_CONNECT_SERVER_MESSAGE);
    }
}

}  // namespace vantor
