#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class Engine;

/// The texts that code shows, in the player's language. The words of templates are the engine's `Words`.
struct StringTable {
    static StringTable& instance(Engine& engine);
    explicit StringTable(Engine& engine) : engine_(engine) {}

    /// Takes the texts from the column that suits `language` and `locale`, and sets `language` to its code.
    /// `var` heads the column of names. A bad line is a `ResourceError`; the lines before it stay applied.
    void Initialize(std::string_view var, std::string& language, std::string_view locale,
                    std::string_view data);
    /// Fills the engine's `Words` from a table of the same format.
    void initializeWords(std::string_view var, std::string_view language, std::string_view data) const;

    /// Empty for an unknown name.
    std::string GetTableString(std::string_view varName) const;
    std::string GetVaildLanguageCode(std::string_view language, std::string_view locale) const;

    /// The header cells of the table read last.
    std::vector<std::string> fields;

    std::string EXIT_MESSAGE;
    std::string SHOP_ITEM_TIP_0;
    std::string SHOP_ITEM_TIP_1;
    std::string SHOP_ITEM_TIP_2;
    std::string NOT_ENOUGH_GOLD;
    std::string GAME_STAGE_SKIP_MESSAGE;
    std::string GAME_CONTINUE_MESSAGE;
    std::string TUTORIAL_TIP_DOUBLETOUCH;
    std::string REVIEW_MESSAGE;
    std::string GAMECENTER_LOGIN_MESSAGE;
    std::string UPDATE_CLIENT_MAJOR;
    std::string UPDATE_CLIENT_MINOR;
    std::string LOADING;
    std::string INVITE_RECEIVE_MESSAGE;
    std::string PLEASE_WAIT_MESSAGE;
    std::string UNABLE_CONNECT_SERVER_MESSAGE;
    std::string ERROR_MESSAGE;
    std::string OTHER_PLAYER_LEFT_ROOM;
    std::string UNSTABLE_NETWORK_CONTINUE_MESSAGE;
    std::string UNABLE_CONNECT_OTHER_PLAYER_MESSAGE;
    std::string NEED_CONNECT_SERVER_MESSAGE;
    std::string SUCCEEDED_LOGIN_MESSAGE;
    std::string FAILED_LOGIN_MESSAGE;
    std::string PRESENT_ALREADY_RECEIVED_MESSAGE;
    std::string BACK_LOBBY_MESSAGE;
    std::string MULTIGAME_RESTART_MESSAGE;
    std::string MULTIGAME_REQUEST_RESTART_MESSAGE;
    std::string SEARCH_MAP_INPUT_MESSAGE;
    std::string REPORT_MAP_MESSAGE;
    std::string RECOMMEND_MESSAGE;
    std::string TOOL_NOT_SET_FLAG_MESSAGE;
    std::string TOOL_CAN_UPLOAD_MAP_MESSAGE;
    std::string TOOL_SAVE_MAP_INPUT_MESSAGE;
    std::string TOOL_EXIT_MESSAGE;
    std::string REWARD_MESSAGE_0;
    std::string REWARD_MESSAGE_1;
    /// Shown once a run when the progress cannot be kept on the disk.
    std::string SAVE_FAILED_MESSAGE;
    std::string SHOP_ITEM_OWN = "보유갯수 :";
    std::string REWARD_CONTACT_TITLE = "고객지원";
    /// "{0}" stands for the support address.
    std::string REWARD_CONTACT_MESSAGE =
        "게임 문의는 설정 메뉴의 User ID가 보이는 스크린샷과 함께 {0}(으)로 보내 주세요.";
    std::string MAP_UPLOAD_TITLE_DUPLICATED = "이미 해당 이름의 맵이 존재합니다.";
    std::string MAP_SEARCH_TITLE_NO_EXIST = "맵이 존재하지 않습니다.";
    /// "{0}" stands for the status and "{1}" for its message.
    std::string UNKNOWN_ERROR = "unknown error[{0}_{1}]";
    std::string MAP_UPLOAD_COMPLETED = "세이브 완료";

private:
    Engine& engine_;
};

}  // namespace vantor
