#pragma once

#include "data/MVAppInfo.h"
#include "data/MVAppSetting.h"
#include "data/profile/MVGameUser.h"
#include "platform/config/MVSocialOnlineConfig.h"
#include "platform/config/MVSocialRequest.h"
#include "platform/promo/MVAdHelper.h"

/// The name of the setting that holds the save file's key.
inline constexpr const char* kArchiveCipherKey = "archiveKey";

/// Owns everything that is saved. Making one loads the save file, or its backup, or takes the legacy
/// preferences over; saving is explicit and writes the whole.
class DataSource : public morvek::MVSocialRequestDelegate {
public:
    /// Loads on first use. Main thread only.
    static DataSource* sharedDataSource();
    /// Null until then. Any thread may ask.
    static DataSource* existingDataSource();
    /// False, with nothing written, before the data source exists.
    static bool saveDataSource();

    DataSource();
    virtual ~DataSource() = default;

    bool save();

    /// None of the five is ever null or replaced.
    MVAppInfo* getAppInfo() const { return appInfo; }
    MVAppSetting* getAppSetting() const { return appSetting; }
    MVGameUser* getGameUser() const { return gameUser; }
    morvek::MVSocialOnlineConfig* getOnlineConfig() const { return onlineConfig; }
    morvek::MVAdHelper* getGameAdsHelper() const { return gameAdsHelper; }
    bool checkGameAdsEnable() const { return false; }

    /// Only the first call of a run asks the server.
    void requestOnlineConfig();
    /// The stored limits stay in force.
    void socialRequestDidFail(morvek::MVSocialRequest*, morvek::MVSocialError*) override {}
    void socialRequestDidFinish(morvek::MVSocialRequest* request,
                                morvek::MVSocialResponse* response) override;

private:
    /// The five, under their keys in the save file.
    std::vector<std::pair<const char*, morvek::MVCoding*>> savedRecords() const;

    engine::RefPtr<MVAppInfo> appInfo = engine::makeOwned<MVAppInfo>();
    engine::RefPtr<MVAppSetting> appSetting = engine::makeOwned<MVAppSetting>();
    engine::RefPtr<MVGameUser> gameUser = engine::makeOwned<MVGameUser>();
    engine::RefPtr<morvek::MVSocialOnlineConfig> onlineConfig =
        engine::makeOwned<morvek::MVSocialOnlineConfig>();
    engine::RefPtr<morvek::MVAdHelper> gameAdsHelper = engine::makeOwned<morvek::MVAdHelper>();
    bool didRequestOnlineConfig = false;
};

inline MVGameUser& profile() { return *DataSource::sharedDataSource()->getGameUser(); }
inline MVAppSetting& appSetting() { return *DataSource::sharedDataSource()->getAppSetting(); }
inline MVAppInfo& appInfo() { return *DataSource::sharedDataSource()->getAppInfo(); }
