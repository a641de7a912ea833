#include "foundation/coding/MVKeyedArchiver.h"

#include "engine/core/Text.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PropertyList.h"
#include "foundation/coding/MVCoder.h"
#include "foundation/coding/MVEncryptRC4.h"
#include "foundation/json/MVJSON.h"
#include "platform/analytics/MVUmengHelper.h"
#include "platform/java/JavaCalls.h"

using namespace engine;

namespace morvek {
namespace {

constexpr const char* kContentKey = "kMVKeyedArchiverKey";

std::string sideFileOf(const std::string& path) { return format("%s.bk", path.c_str()); }

struct Reading {
    Dictionary* content = nullptr;
    /// Why there is no content.
    const char* failure = nullptr;
};

Reading readArchive(const std::string& key, const std::string& path) {
    const std::string text = PropertyList::readDictionary(path)->text(kContentKey);
    if (text.empty()) return {.failure = "ReadFromDictionaryError"};

    const std::string json = MVEncryptRC4::decrypt(text, key).value_or("");
    const auto* tree = dynamic_cast<Dictionary*>(MVJSON::create()->objectWithString(json.c_str()));
    if (!tree) return {.failure = "DecodeJsonError"};
    return {.content = MVCoder::getDecodeDictionary(tree)};
}

}  // namespace

bool MVKeyedArchiver::archiveDictionarytoFile(const Dictionary* dictionary, const std::string& key,
                                              const std::string& path) {
    const String* json = MVJSON::create()->stringWithObject(MVCoder::getEncodeDictionary(dictionary));
    auto text = json ? MVEncryptRC4::encrypt(json->text(), key) : std::nullopt;
    if (!text || path.empty()) return false;

    Dictionary container;
    container.set(kContentKey, String::create(std::move(*text)));
    const std::string sideFile = sideFileOf(path);
    return PropertyList::write(container, sideFile) && copyFileWithPosixWay(sideFile.c_str(), path.c_str());
}

Dictionary* MVKeyedArchiver::unarchiveFromFile(const std::string& key, const std::string& path, bool* ok) {
    if (ok) *ok = true;
    if (!FileSystem::current().exists(path)) return nullptr;

    const Reading primary = readArchive(key, path);
    if (primary.content) return primary.content;

    const std::string sideFile = sideFileOf(path);
    if (Dictionary* rescued = readArchive(key, sideFile).content) {
        const bool isRestored = copyFileWithPosixWay(sideFile.c_str(), path.c_str());
        if (ok) *ok = isRestored;
        return rescued;
    }
    if (ok) *ok = false;
    MVUmengHelper::event("MVKeyedArchiverException", {{"UnarchiveException", primary.failure}});
    return nullptr;
}

bool MVKeyedArchiver::copyFileWithPosixWay(const char* from, const char* to) {
    return from && to && FileSystem::current().copy(from, to);
}

bool MVKeyedArchiver::copyFile(const char* from, const char* to) {
    return MVJniKeyedArchiverCopyFile(from, to);
}

}  // namespace morvek
