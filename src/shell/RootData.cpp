/*
 * Starts the app's services in a fixed order, loads the texts, and keeps the virtual screen size
 * and server clock that other code reads. initData does the one-time work behind a flag, while
 * update watches for a changed screen and measures it again. The measured width decides how many
 * grid columns the gameplay manager has.
 */
#include "shell/RootData.h"

#include <cmath>

#include "common/Text.h"
#include "editor/ToolData.h"
#include "engine/Engine.h"
#include "engine/draw/Typesetter.h"
#include "gameplay/MgrGamePlay.h"
#include "platform/Device.h"
#include "services/MgrAdmob.h"
#include "services/MgrNative.h"
#include "services/PlatformToolsManager.h"
#include "shell/GameDebug.h"
#include "shell/GameDefine.h"
#include "shell/MgrSound.h"
#include "shell/OverrideTable.h"
#include "shell/Prefs.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

constexpr float virtualHeight = 720;
constexpr double secondsPerDay = 24 * 60 * 60;

/// Names and voices. Stars come in quick succession, so their sounds overlap.
constexpr std::pair<const char*, int> soundEffects[] = {{"sn1", 1}, {"sn2", 1}, {"sn3", 1}, {"sn4", 1},
                                                        {"sn5", 1}, {"sn6", 1}, {"sn7", 3}, {"sn8", 1},
                                                        {"sn9", 1}, {"sn10", 3}};

}  // namespace

RootData& RootData::instance(Engine& engine) {
    return engine.get<RootData>();
}

void RootData::initData() {
    logStr += "<1>";
    if (!m_isInitData) {
        // Preferences open first. Language and locale are settled before loadTexts, which reads
        // both from UserData.
        Prefs::instance(engine()).Initialize();
        const MgrNative& native = MgrNative::instance(engine());
        native.SetUUID();
        const GameDebug& debug = GameDebug::instance(engine());
        if (!debug.overridesLanguage) native.SetLanguage();
        if (!debug.overridesLocale) native.SetLocale();
        loadTexts();
        userData().Initialize();
        ToolData::instance(engine()).Initialize();
        MgrAdmob::instance(engine()).Initialize();
        // Start-up can only lower the column count: if 20 are set and 17 fit, it becomes 17; if 25
        // fit, it stays 20. ScreenReset instead takes the measured count as it is.
        gamePlay().screenCellCountX = std::min(gamePlay().screenCellCountX, measureScreen());
        // Set only after the steps above, so if one throws, the next call runs them again.
        m_isInitData = true;

        m_onSound = userData().getSoundOn();
        for (const auto& [name, voices] : soundEffects) MgrSound::instance(engine()).AddFX(name, voices, 1);
    }
    if (platformTools().isGalaxyfoldable) ScreenReset();
}

void RootData::loadTexts() {
    UserData& user = userData();
    StringTable& table = StringTable::instance(engine());
    const std::string asked = user.mLanguage;
    const auto readStrings = [&](std::string_view data) {
        // Each pass starts from the language first asked for, whatever the previous pass left in
        // mLanguage. The word table and typesetter below use the value left by the last pass.
        user.mLanguage = asked;
        table.Initialize("var", user.mLanguage, user.mLocale, data);
    };

    // The shipped texts come first, so that an override that is short or bad leaves none blank.
    readTable(engine().resources(), "Tables/StringTable", readStrings);
    readOverrideTable(engine(), "StringTable.txt", readStrings);
    if (engine().get<Device>().isDesktop()) logStr += "[1:" + asked + "][2:" + asked + "]";

    readTable(engine().resources(), "Tables/WordTable",
              [&](std::string_view data) { table.initializeWords("var", user.mLanguage, data); });
    // Turns a name such as "pt_BR" into the hyphenated form "pt-BR".
    engine().get<Typesetter>().setLanguage(replaceAll(user.mLanguage, "_", "-"));
}

int RootData::measureScreen() {
    // Records the size being applied, which is what update later compares against.
    appliedSize_.take(engine());
    const Vec2 pixels = engine().screen().size();
    // A screen of 2400 by 1080 pixels becomes 1600 by 720 units.
    m_realScreenSize = m_manualSize = {pixels.x * virtualHeight / pixels.y, virtualHeight};
    return toInt(m_realScreenSize.x / gamePlay().screenCellSize);
}

void RootData::ScreenReset() {
    gamePlay().screenCellCountX = measureScreen();
}

void RootData::update() {
    if (appliedSize_.isStale(engine())) ScreenReset();
}

bool RootData::canAttend() const {
    const auto last = dateOf(userData().getAttendTime());
    const auto today = dateOf(localNow(engine()));
    return last.year() < today.year() || last.month() < today.month() || last.day() < today.day();
}

void RootData::setServerTime(double t) {
    // The two values belong together: a server time of 1000 set at game time 5 reads as 1060 at
    // game time 65.
    time = clock().now();
    serverTime = t;
}

double RootData::getCurrentTime() const {
    return serverTime + (clock().now() - time).count();
}

double RootData::getCurrentDayOfTime() const {
    // A serverTime of 90000 lies in the day that began at 86400, so the result is 3600 at the
    // moment it is set.
    return getCurrentTime() - std::floor(serverTime / secondsPerDay) * secondsPerDay;
}

void RootData::setSoundState(bool flag) {
    m_onSound = flag;
    // Stored with the user as well, since initData restores m_onSound from there.
    userData().setSoundOn(flag);
}

void RootData::goMarket() {
    MgrNative::instance(engine()).startBrowser(GameDefine::GOOGLE_PLAY_MARKET_URL(engine()));
}

}  // namespace vantor
