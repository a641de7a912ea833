/*
 * Loads five records from one keyed save file, or from its backup, and writes them back as a
 * whole. The constructor reads a dictionary and gives each record the coder stored under its key;
 * save() walks the same list, so both directions agree on the keys. When nothing loads, three
 * records are filled from the legacy preferences and the other two keep their defaults. A server
 * reply can later update the online config, but only in memory until the next save.
 */
#include "data/DataSource.h"

#include "engine/io/Files.h"
#include "foundation/AppConfig.h"
#include "foundation/coding/MVCoder.h"
#include "foundation/coding/MVKeyedArchiver.h"
#include "platform/analytics/MVUmengHelper.h"
#include "platform/config/MVSocialParamOnlineConfig.h"
#include "platform/config/MVSocialResOnlineConfig.h"

using namespace engine;
using namespace morvek;

namespace {

std::atomic<DataSource*> instance = nullptr;

std::string primaryPath() { return Files::writableFolder() + "userdata.bin"; }

std::string backupPath() { return Files::writableFolder() + "userdatabk.bin"; }

/// Null when there is nothing to load. A missing primary is a fresh start and never leads to the backup.
Dictionary* readSave() {
    const std::string key = AppConfig::text(kArchiveCipherKey);
    bool isSound = true;
    Dictionary* content = MVKeyedArchiver::unarchiveFromFile(key, primaryPath(), &isSound);
    // The backup is renewed only from a primary that has just been read soundly, so a damaged
    // primary cannot overwrite the last good copy.
    if (content && isSound) MVKeyedArchiver::copyFile(primaryPath().c_str(), backupPath().c_str());
    // Only a primary that yields no content and is reported unsound goes on to the backup.
    if (content || isSound) return content;

    content = MVKeyedArchiver::unarchiveFromFile(key, backupPath(), &isSound);
    if (!isSound)
        MVUmengHelper::event("MVKeyedArchiverException",
                             {{"ReadUserDataException", "LoadBackupUserDataError"}});
    return content;
}

}  // namespace

DataSource* DataSource::sharedDataSource() {
    if (!instance) instance = &immortal<DataSource>();
    return instance;
}

DataSource* DataSource::existingDataSource() { return instance; }

bool DataSource::saveDataSource() { return existingDataSource() && existingDataSource()->save(); }

DataSource::DataSource() {
    if (const Dictionary* content = readSave()) {
        for (const auto& [key, record] : savedRecords()) record->initWithCoder(content->get<MVCoder>(key));
    } else {
        appInfo->reloadHistoryData();
        appSetting->reloadHistoryData();
        gameUser->reloadHistoryData();
    }
    // Must follow the loading: initWithCoder() overwrites appVersion, and the comparison needs the
    // stored version, not the running one.
    appInfo->updateVersion();
}

bool DataSource::save() {
    Dictionary content;
    for (const auto& [key, record] : savedRecords()) content.set(key, record);
    return MVKeyedArchiver::archiveDictionarytoFile(&content, AppConfig::text(kArchiveCipherKey),
                                                    primaryPath());
}

std::vector<std::pair<const char*, MVCoding*>> DataSource::savedRecords() const {
    return {{"appInfo", appInfo},
            {"appSetting", appSetting},
            {"gameUser", gameUser},
            {"onlineConfig", onlineConfig},
            {"GameAdsHelper", gameAdsHelper}};
}

void DataSource::requestOnlineConfig() {
    // The flag is set before the request starts and is not cleared on failure, so a failed request
    // is not repeated in this run.
    if (std::exchange(didRequestOnlineConfig, true)) return;
    auto* request = MVSocialRequest::create(MVSocialParamOnlineConfig::create());
    request->setDelegate(this);
    request->start();
}

void DataSource::socialRequestDidFinish(MVSocialRequest* request, MVSocialResponse* response) {
    if (!response->isSuccess()) return socialRequestDidFail(request, response->getSocialError());
    const auto* reply = dynamic_cast<MVSocialResOnlineConfig*>(response);
    if (reply && request->getRequestType() == SocialRequestOnlineConfig)
        onlineConfig->updateConfig(reply->getOnlineConfig());
}
