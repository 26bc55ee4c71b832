#pragma once

#include <string>

#include "shell/MgrTable.h"

namespace vantor {

/// A row of "Tables/StageTabledata".
struct StageTableData {
    /// The stage index, from 0.
    int uid = 0;
    /// Where the stage text is: 0 among the resources, 2 among the desktop's override files.
    int type = 0;
    std::string fileName;
    /// 1 for a stage with a tutorial.
    int tutorial = 0;

    rundelLib::Fields fields() {
        return {{"uid", &uid}, {"type", &type}, {"fileName", &fileName}, {"tutorial", &tutorial}};
    }
    bool operator==(const StageTableData&) const = default;
};

/// A row of "Tables/MultiStageTabledata", the stages of matches.
struct MultiStageTableData {
    int uid = 0;
    /// Under "Tables/stage/".
    std::string fileName;

    rundelLib::Fields fields() { return {{"uid", &uid}, {"fileName", &fileName}}; }
    bool operator==(const MultiStageTableData&) const = default;
};

}  // namespace vantor
