#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/QuarvelGameData.h"
#include "shell/GameComponent.h"

namespace vantor {

class Picture;

/// The one game of the cross-promotion dialog.
struct CrossGameData {
    std::string mID;
    std::string mImgFile;
    std::string mImgUrl;
};

/// Downloads the list of the maker's other games, and keeps its pictures in memory and in the cache folder.
/// Whatever fails leaves the promotion hidden.
class QuarvelData : public GameComponent {
public:
    static QuarvelData& instance(Engine& engine);

    std::vector<std::string> mlistDenyAppID;
    /// How often in a hundred starts the board opens by itself.
    int mRate = 0;
    // The board's pictures, as keys of `m_dicTextureCache`
    std::string mBgImgFile, mGotitImgFile, mIconbackImgFile, mMoreImgFile, mStartImgFile, mXImgFile;
    std::vector<QuarvelGameData> mlistMoreGames;
    CrossGameData mCrossGame;
    /// By the name of the cached file.
    std::map<std::string, std::shared_ptr<const Picture>> m_dicTextureCache;
    /// An index names the list, which otherwise lies at a fixed path.
    bool NEW_MOREGAME = true;

    /// Nothing to prepare: like every service, it outlives the scenes.
    void Initialize() {}
    /// The downloads of pictures outlive the component that starts this.
    Routine SendQuarvelMoreGames();
    Routine SendQuarvelCross();

    /// All pictures are there; with `rate`, the draw against `mRate` has to be won too.
    bool CanShowMoreGames(bool rate) const;
    bool CanShowCrossGame() const { return m_dicTextureCache.contains(mCrossGame.mImgFile); }
    /// The board is complete, or pictures are still on their way. Otherwise its buttons are drawn disabled.
    bool mayShowBoard() const { return openDownloads_ > 0 || CanShowMoreGames(false); }

private:
    void readList(const nlohmann::json& list);
    /// Returns the name of the picture's file.
    std::string loadPicture(const std::string& imgUrl);
    Routine LoadImage(std::string imgUrl, std::string fileName);
    /// False for what is no picture, or too large a one.
    bool keepPicture(const std::string& fileName, std::string_view png);

    std::set<std::string> requestedFiles_;
    int openDownloads_ = 0;
};

}  // namespace vantor
