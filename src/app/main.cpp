/*
 * Parses the arguments, then answers with an error, the help or the version, or hands over to the
 * application and returns its status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    lf::Result<CommandLine> parsed = ParseCommandLine(args);
    if (!parsed) {
        std::fprintf(stderr, "lanefire: %s\nTry 'lanefire --help'.\n",
                     parsed.error().message.c_str());
        // Differs from the status 1 of a bot run that does not clear.
        return 2;
    }
    if (parsed->help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed->version) {
        std::printf("lanefire %s\n", LANEFIRE_VERSION);
        return 0;
    }
    return RunApplication(*parsed);
}
