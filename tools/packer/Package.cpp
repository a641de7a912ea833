/*
 * Turns a tree of sources into package files and builds only what is out of date. buildPackage
 * lists one task per source and language, gives each the record that the last run left in the
 * ledger, and lets worker threads build the tasks whose fingerprint differs. Once the threads have
 * joined, it gathers errors and outputs, writes the new ledger and deletes old outputs that no
 * task lists any more. Jobs refer to the assets path, the kit and the key instead of holding them,
 * so they must not outlive the buildPackage call.
 */
#include "packer/Package.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "packer/Recipe.h"

namespace packer {
namespace {

/// What a job was last built from, and the files that came of it.
struct Record {
    std::string fingerprint;
    std::vector<std::string> outputs;
};

struct Task {
    Job job;
    const Recipe* recipe;
    Record record{};
    std::string error{};

    std::string name() const { return job.stem + recipe->ending; }
};

std::string fingerprintOf(const std::string& text) { return std::to_string(std::hash<std::string>()(text)); }

std::string fingerprintOfFiles(const fs::path& path) {
    std::string all;
    // The path counts as well as the content, so renaming a file inside a sheet folder changes the
    // result. For a plain file the path part is just ".".
    for (const fs::path& file : listFiles(path))
        all += file.lexically_relative(path).string() + fingerprintOf(readFile(file));
    return fingerprintOf(all);
}

const Recipe& recipeFor(const fs::path& source) {
    // The last recipe has an empty ending, which matches every path, so the search cannot run off
    // the end.
    return *std::find_if(std::begin(kRecipes), std::end(kRecipes),
                         [&](const Recipe& recipe) { return source.string().ends_with(recipe.ending); });
}

void collectTasks(const fs::path& folder, const Job& blank, std::vector<Task>& tasks) {
    for (const fs::path& source : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        const Recipe& recipe = recipeFor(source);
        const std::string ending = recipe.ending;
        // A folder whose name has a recipe's ending is one source; other folders are walked.
        if (ending.empty() && fs::is_directory(source)) {
            collectTasks(source, blank, tasks);
            continue;
        }
        std::string stem = source.lexically_relative(blank.assets / "package");
        stem.resize(stem.size() - ending.size());
        const auto add = [&](const std::string& language) {
            Job& job = tasks.emplace_back(Task{blank, &recipe}).job;
            job.source = source;
            job.stem = replaceAll(stem, kLanguageMark, language);
            job.language = language;
        };
        if (stem.find(kLanguageMark) == std::string::npos) {
            add("");
        } else {
            std::for_each(kLanguages.begin(), kLanguages.end(), add);
        }
    }
}

void run(Task& task, const std::string& toolFingerprint, const fs::path& package) {
    std::string fingerprint = toolFingerprint + fingerprintOfFiles(task.job.source);
    if (task.recipe->alsoReads) fingerprint += fingerprintOfFiles(task.job.assets / task.recipe->alsoReads);
    const auto& known = task.record.outputs;
    const auto exists = [&](const std::string& output) { return fs::exists(package / output); };
    // The outputs are checked too, so a file deleted from the package comes back although its
    // source is unchanged.
    if (fingerprint == task.record.fingerprint && std::all_of(known.begin(), known.end(), exists)) return;

    // Cleared before the build and given its fingerprint only after the last write. A failure in
    // between leaves the fingerprint empty, which matches nothing, so the next run tries again.
    task.record = {};
    for (const auto& [path, bytes] : task.recipe->build(task.job)) {
        writeFile(package / path, bytes);
        task.record.outputs.push_back(path);
    }
    task.record.fingerprint = fingerprint;
}

void runAll(std::vector<Task>& tasks, const std::string& toolFingerprint, const fs::path& package) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each index goes to one thread only, so the tasks need no lock.
        for (std::size_t i; (i = next++) < tasks.size();) {
            // An exception that left a thread would end the whole process.
            try {
                run(tasks[i], toolFingerprint, package);
            } catch (const std::exception& error) {
                tasks[i].error = tasks[i].name() + ": " + error.what();
            }
        }
    };
    // The number of cores may be reported as 0. The threads are declared after next and work, so
    // they join before those two are destroyed.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
}

}  // namespace

engine::TextureKey readTextureKey(const fs::path& settings) {
    pugi::xml_document document;
    document.load_file(settings.c_str());
    // In a plist the value is the element after its key. pugixml drops the white space between
    // elements by default, so the next sibling is that element.
    const pugi::xml_node value =
        document.select_node("/plist/dict/key[.='textureKey']").node().next_sibling();
    const auto key = engine::packed_texture::parseKey(value.child_value());
    if (!key) throw SourceError(settings.string() + " needs a textureKey of 32 hexadecimal digits");
    return *key;
}

std::vector<std::string> buildPackage(const fs::path& assets, const fs::path& settings,
                                      const fs::path& package) {
    const Kit kit(assets / "kit");
    const engine::TextureKey key = readTextureKey(settings);
    const Job blank{{}, {}, {}, assets, kit, key};
    // The settings file lies outside assets/package, so its task is made by hand, with the bare
    // file name as its stem.
    std::vector<Task> tasks{{{settings, settings.filename(), {}, assets, kit, key}, &recipeFor(settings)}};
    collectTasks(assets / "package", blank, tasks);

    const fs::path ledger = package.string() + ".ledger";
    std::map<std::string, Record> records;
    for (const Row& row : readTable(ledger)) {
        // A row is name|fingerprint|output|output and so on. A row without outputs proves nothing
        // was built, so it is ignored and its task runs again.
        if (row.size() > 2) records[row[0]] = {row[1], {row.begin() + 2, row.end()}};
    }
    for (Task& task : tasks) task.record = records[task.name()];

    const std::string keyBytes(reinterpret_cast<const char*>(key.data()), sizeof key);
    // The running program and the key are part of every fingerprint, so a changed packer or key
    // rebuilds everything.
    runAll(tasks, fingerprintOf(readFile("/proc/self/exe") + keyBytes), package);

    std::vector<std::string> errors;
    std::set<fs::path> wanted;
    std::string rows;
    for (const Task& task : tasks) {
        if (!task.error.empty()) errors.push_back(task.error);
        rows += task.name() + '|' + task.record.fingerprint;
        for (const std::string& output : task.record.outputs) {
            if (!wanted.insert(package / output).second) errors.push_back("two sources make " + output);
            rows += '|' + output;
        }
        rows += '\n';
    }
    writeFile(ledger, rows);
    // Only what an earlier run made is deleted, whatever else the folder may hold.
    for (const auto& [name, record] : records) {
        for (const std::string& output : record.outputs) {
            if (!wanted.contains(package / output)) fs::remove(package / output);
        }
    }
    return errors;
}

}  // namespace packer
