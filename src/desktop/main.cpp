/*
 * Brings the game up in a fixed order: command line, package, save folder, desktop side, host. A
 * failure along the way prints one line to stderr and ends the program with status 2 for a bad
 * command line and 1 for the rest.
 */
#include <cstdio>

#include "desktop/DesktopSide.h"
#include "desktop/Host.h"
#include "desktop/Options.h"
#include "desktop/SaveFolder.h"
#include "engine/io/Files.h"
#include "foundation/AppConfig.h"
#include "shell/GameApplication.h"

namespace {

int fail(const std::string& reason, int status = 1) {
    std::fprintf(stderr, "zundra: %s\n", reason.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = desktop::Options::parse({argv + 1, argv + argc});
    if (!options.error.empty()) return fail(options.error, 2);
    // Answered before the package and the save folder are touched, so both options work without
    // either. Help wins when both are given.
    if (options.wantsHelp || options.wantsVersion) {
        std::fputs(options.wantsHelp ? desktop::Options::kUsage : "Zundra " ZUNDRA_VERSION "\n", stdout);
        return 0;
    }
    if (!engine::Files::exists(AppConfig::kFile))
        return fail("there is no package in " + engine::Files::packageFolder());

    std::string error;
    const auto saveFolder = desktop::claimSaveFolder(error);
    if (!saveFolder) return fail(error);
    // Set before the host launches the application, which may need the folder from then on.
    engine::Files::setWritableFolder(*saveFolder);

    // Static because `install` receives only its address.
    static desktop::DesktopSide javaSide(desktop::systemLocale(), desktop::openWithDesktop);
    engine::JavaSide::install(&javaSide);

    // Static, like the window it opens: both last until the process ends.
    static desktop::Host host(GameApplication::shared());
    if (!host.launch(options.size, error)) return fail(error);
    host.run();
    return 0;
}
