/*
 * Turns a JSON animation file into bones and clips, and works out a track's value at a given time.
 * load() takes a Reader through pictures, then bones, then clips; each stage looks up by name what
 * earlier ones stored, so the order matters. A bone with copies becomes several bones, and the
 * name map keeps them all with their lags so that a clip can drive each one. valueAt() relies on
 * the sorted, non-empty keys that readKeys() lets through.
 */
#include "engine/animation/SkeletonData.h"

#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/actions/Easing.h"
#include "engine/core/MissingResource.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Channel = SkeletonData::Channel;

constexpr int kMaxCopies = 256;

/// "scale" stands for both axes.
constexpr std::pair<const char*, Channel> kChannelNames[] = {
    {"x", Channel::kX},           {"y", Channel::kY},          {"rotation", Channel::kRotation},
    {"scale", Channel::kScaleX},  {"scale", Channel::kScaleY}, {"scaleX", Channel::kScaleX},
    {"scaleY", Channel::kScaleY}, {"alpha", Channel::kAlpha},  {"show", Channel::kImage},
};

float (*curveNamed(const std::string& name))(float) {
    static const std::map<std::string, float (*)(float)> kCurves{
        {"linear", easing::linear},
        {"in", easing::sineIn},
        {"out", easing::sineOut},
        {"inOut", easing::sineInOut},
        {"fall", [](float t) { return t * t; }},
        {"rise", [](float t) { return t * (2 - t); }},
        {"burst", easing::exponentialOut},
        {"windUp", easing::backIn},
        {"overshoot", easing::backOut},
        {"bounce", easing::bounceOut},
        {"step", [](float) { return 0.f; }},
    };
    // An unknown curve name throws, which makes load() reject the whole file.
    return kCurves.at(name);
}

/// Every look-up here throws on a damaged file; `load` turns that into its null result.
class Reader {
public:
    Reader(SkeletonData& data, const SpriteSheet& sheet) : data_(data), images_(sheet.frames()) {}

    void addPicture(const std::string& folder, const std::string& name) {
        // A picture that fails to load is left out here; a bone that names it then throws in
        // addBone(), unless the sheet has a frame of that name.
        if (Texture* texture = TextureCache::load(folder + name)) images_[name] = SpriteFrame::whole(texture);
    }

    void addBone(const Json& source) {
        SkeletonData::Bone bone;
        // The parent must already have been read, which keeps parents ahead of children in the
        // bone list. Children of a copied bone hang from its first copy.
        if (source.contains("parent")) bone.parent = copiesByName_.at(source.at("parent")).front().bone;
        // Each name falls back on the value set so far, so a specific axis overrides "scale": a
        // scale of 2 with a scaleY of 3 gives 2 and 3.
        for (const auto& [name, channel] : kChannelNames)
            bone.rest[channel] = source.value(name, bone.rest[channel]);
        if (source.contains("image")) {
            // One name or a list of them: a lone value iterates as itself.
            for (const Json& image : source.at("image")) bone.attachments.push_back(images_.at(image));
        }
        if (source.contains("pivot")) bone.pivot = {source.at("pivot").at(0), source.at("pivot").at(1)};
        bone.isAdditive = source.value("additive", false);

        copiesByName_[source.at("name")] = source.contains("copies") ? appendCopies(bone, source.at("copies"))
                                                                     : std::vector{Copy{append(bone)}};
    }

    void addClip(const std::string& name, const Json& source) {
        SkeletonData::Clip& clip = data_.clips[name];
        clip.duration = source.at("duration");
        clip.loops = source.value("loop", false);
        for (const auto& bone : source.at("tracks").items()) {
            for (const auto& [channelName, channel] : kChannelNames) {
                if (!bone.value().contains(channelName)) continue;
                const auto keys = readKeys(bone.value().at(channelName), channel);
                // Each copy gets a track of its own with the same keys, differing in bone and lag.
                // A "scale" entry passes here twice, once per axis.
                for (const Copy& copy : copiesByName_.at(bone.key()))
                    clip.tracks.push_back({static_cast<std::size_t>(copy.bone), channel, keys, copy.lag});
            }
        }
    }

private:
    struct Copy {
        int bone;
        float lag = 0;
    };

    int append(const SkeletonData::Bone& bone) {
        data_.bones.push_back(bone);
        return static_cast<int>(data_.bones.size()) - 1;
    }

    /// Each copy hangs from a mount of its own, which turns, shifts and shrinks all that it does.
    std::vector<Copy> appendCopies(SkeletonData::Bone bone, const Json& rule) {
        const int count = rule.at("count");
        if (count < 1 || count > kMaxCopies) throw std::out_of_range("copies");
        const auto step = rule.value("step", std::array<float, 2>{});
        // Without a step or a turn the copies spread over a full circle: six copies stand 60
        // degrees apart.
        const float turn = rule.value("turn", rule.contains("step") ? 0 : 360 / static_cast<float>(count));

        SkeletonData::Bone mount;
        mount.parent = bone.parent;
        std::vector<Copy> copies;
        for (int copy = 0; copy < count; ++copy) {
            const auto n = static_cast<float>(copy);
            // Multiples of the golden ratio look irregular and never bunch.
            const float size = 1 - rule.value("vary", 0.f) * std::fmod(n * std::numbers::phi_v<float>, 1.f);
            // The values follow the order of Channel. A mount has no attachments, so it draws
            // nothing itself.
            mount.rest = {n * step[0], n * step[1], n * turn, size, size, 1, 0};
            bone.parent = append(mount);
            copies.push_back({append(bone), n * rule.value("stagger", 0.f)});
            // The next copy starts with the next image: after A, B, C comes B, C, A.
            if (auto& images = bone.attachments; !images.empty())
                std::rotate(images.begin(), images.begin() + 1, images.end());
        }
        return copies;
    }

    static std::vector<SkeletonData::Key> readKeys(const Json& source, Channel channel) {
        std::vector<SkeletonData::Key> keys;
        const char* usual = channel == Channel::kImage ? "step" : "linear";
        for (const Json& key : source) {
            keys.push_back(
                {key.at(0), key.at(1), curveNamed(key.size() > 2 ? key.at(2).get<std::string>() : usual)});
        }
        // Equal times pass the check, so two keys at one moment make a sudden jump.
        const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
        if (keys.empty() || !std::is_sorted(keys.begin(), keys.end(), byTime))
            throw std::out_of_range("keys");
        return keys;
    }

    SkeletonData& data_;
    std::map<std::string, RefPtr<SpriteFrame>> images_;
    std::map<std::string, std::vector<Copy>> copiesByName_;
};

}  // namespace

float SkeletonData::Track::valueAt(float time) const {
    // Finds the first key later than `time`. Before the first key its value holds, and after the
    // last key that one's does. Between linear keys of 0 at time 0 and 10 at time 1, time 0.25
    // gives 2.5. The divisor is above zero, since the next key is later than `time` and the
    // previous one is not.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) return next->value;
    const Key& previous = next[-1];
    if (next == keys.end()) return previous.value;
    return std::lerp(previous.value, next->value,
                     next->curve((time - previous.time) / (next->time - previous.time)));
}

RefPtr<SkeletonData> SkeletonData::load(const std::string& file, const SpriteSheet* atlas, float scale) {
    try {
        const Json root = Json::parse(Files::read(file).value_or(""));
        auto data = makeOwned<SkeletonData>();
        data->name = root.at("name");
        data->scale = scale;
        if (!atlas) data->sheetFile = folderOf(file) + root.at("sheet").get<std::string>();

        const RefPtr<SpriteSheet> ownSheet = atlas ? nullptr : SpriteSheet::load(data->sheetFile);
        if (!atlas && !ownSheet) return nullptr;
        Reader reader(*data, atlas ? *atlas : *ownSheet);
        for (const Json& picture : root.value("pictures", Json::array()))
            reader.addPicture(folderOf(file), picture);
        for (const Json& bone : root.at("bones")) reader.addBone(bone);
        for (const auto& clip : root.at("clips").items()) reader.addClip(clip.key(), clip.value());
        return data;
    } catch (const std::exception&) {
        MissingResource::report("animation", file);
        return nullptr;
    }
}

}  // namespace engine
