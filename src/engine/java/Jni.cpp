// The Java side when a virtual machine has loaded the library. Only JNI's header is needed for that, so
// the library runs just as well where there is no Java.

#include <jni.h>

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/Text.h"
#include "engine/java/JavaSide.h"
#include "engine/java/JavaStrings.h"

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;

jstring newString(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t character : decodeUtf8(text)) {
        if (character < kFirstPaired) {
            units.push_back(static_cast<jchar>(character));
        } else {
            units.push_back(static_cast<jchar>(kFirstHighSurrogate + ((character - kFirstPaired) >> 10)));
            units.push_back(static_cast<jchar>(kFirstLowSurrogate + (character & 0x3FF)));
        }
    }
    const auto length = static_cast<jsize>(units.size());
    units.push_back(0);  // Even the empty text needs an address.
    return env->NewString(units.data(), length);
}

std::string textOf(JNIEnv* env, jstring text) {
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length) + 1);
    env->GetStringRegion(text, 0, length, units.data());

    const auto isOf = [](char32_t first, char32_t unit) { return (unit & 0xFC00) == first; };
    std::u32string characters;
    for (jsize i = 0; i < length; ++i) {
        const char32_t unit = units[i];
        if (isOf(kFirstHighSurrogate, unit) && isOf(kFirstLowSurrogate, units[i + 1])) {
            characters += static_cast<char32_t>(kFirstPaired + ((unit & 0x3FF) << 10) + (units[++i] & 0x3FF));
        } else {
            characters +=
                isOf(kFirstHighSurrogate, unit) || isOf(kFirstLowSurrogate, unit) ? kReplacement : unit;
        }
    }
    return encodeUtf8(characters);
}

/// Clears the pending exception, if any, and tells whether there was one.
bool caught(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

/// Turns a JavaValue into an argument. When memory runs out, an exception is left pending.
struct ToArgument {
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& text) const { return {.l = newString(env, text)}; }
    jvalue operator()(const std::vector<std::string>& texts) const {
        const auto count = static_cast<jsize>(texts.size());
        jobjectArray array = env->NewObjectArray(count, env->FindClass("java/lang/String"), nullptr);
        for (jsize i = 0; i < count && !env->ExceptionCheck(); ++i) {
            jstring text = newString(env, texts[i]);
            if (text) env->SetObjectArrayElement(array, i, text);
            env->DeleteLocalRef(text);
        }
        return {.l = array};
    }

    JNIEnv* env;
};

class VirtualMachine : public JavaSide {
public:
    VirtualMachine(JavaVM* vm, JNIEnv* env) : vm_(vm) { keepClassLoader(env); }

    /// A method that throws counts as missing.
    std::optional<JavaValue> call(const JavaCall& call) override {
        JNIEnv* env = attach();
        if (!env) return std::nullopt;
        // A native thread never returns to Java, so nothing else would free its local references.
        if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
            caught(env);
            return std::nullopt;
        }
        std::optional<JavaValue> result = invoke(env, call);
        if (caught(env)) result.reset();
        env->PopLocalFrame(nullptr);
        return result;
    }

private:
    static constexpr jint kLocalReferences = 16;

    /// Lets a thread that was attached here go again when it ends.
    struct Attachment {
        ~Attachment() { vm->DetachCurrentThread(); }
        JavaVM* vm;
    };

    JNIEnv* attach() const {
        void* env = nullptr;
        if (vm_->GetEnv(&env, kJniVersion) == JNI_EDETACHED &&
            vm_->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
            thread_local const Attachment attachment{vm_};
        }
        return static_cast<JNIEnv*>(env);
    }

    /// FindClass on a native thread sees only the system's classes, and the application's may not be
    /// among them. The thread that loads the library knows their loader.
    void keepClassLoader(JNIEnv* env) {
        jclass thread = env->FindClass("java/lang/Thread");
        jobject current = env->CallStaticObjectMethod(
            thread, env->GetStaticMethodID(thread, "currentThread", "()Ljava/lang/Thread;"));
        if (caught(env)) return;
        jobject loader = env->CallObjectMethod(
            current, env->GetMethodID(thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;"));
        if (caught(env) || !loader) return;
        loadClass_ = env->GetMethodID(env->GetObjectClass(loader), "loadClass",
                                      "(Ljava/lang/String;)Ljava/lang/Class;");
        loader_ = env->NewGlobalRef(loader);
    }

    jclass findClass(JNIEnv* env, std::string path) const {
        jclass found = env->FindClass(path.c_str());
        if (!caught(env) || !loader_) return found;
        std::ranges::replace(path, '/', '.');
        jstring name = newString(env, path);
        return name ? static_cast<jclass>(env->CallObjectMethod(loader_, loadClass_, name)) : nullptr;
    }

    std::optional<JavaValue> invoke(JNIEnv* env, const JavaCall& call) const {
        jclass owner = findClass(env, call.classPath);
        if (caught(env) || !owner) return std::nullopt;
        jmethodID method = env->GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
        if (!method) return std::nullopt;

        std::vector<jvalue> values;
        for (const JavaValue& argument : call.arguments) {
            values.push_back(std::visit(ToArgument{env}, argument));
            if (caught(env)) return std::nullopt;
        }
        const jvalue* arguments = values.data();
        switch (call.signature.back()) {
            case 'V': env->CallStaticVoidMethodA(owner, method, arguments); return JavaValue{};
            case 'Z': return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
            case 'I': return env->CallStaticIntMethodA(owner, method, arguments);
            case 'F': return env->CallStaticFloatMethodA(owner, method, arguments);
            case 'D': return env->CallStaticDoubleMethodA(owner, method, arguments);
            default: break;
        }
        auto* text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, method, arguments));
        return !env->ExceptionCheck() && text ? JavaValue{textOf(env, text)} : JavaValue{};
    }

    JavaVM* vm_;
    jobject loader_ = nullptr;
    jmethodID loadClass_ = nullptr;
};

}  // namespace

std::optional<std::string> fromJava(JavaEnv* env, JavaString* text) {
    if (!text) return std::nullopt;
    return textOf(reinterpret_cast<JNIEnv*>(env), reinterpret_cast<jstring>(text));
}

JavaString* toJava(JavaEnv* env, const std::string& text) {
    return reinterpret_cast<JavaString*>(newString(reinterpret_cast<JNIEnv*>(env), text));
}

}  // namespace engine

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    using namespace engine;
    void* env = nullptr;
    if (vm->GetEnv(&env, kJniVersion) != JNI_OK) return JNI_ERR;
    JavaSide::install(&immortal<VirtualMachine>(vm, static_cast<JNIEnv*>(env)));
    return kJniVersion;
}
