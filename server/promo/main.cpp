// The promotion server: answers the game's promotion client over HTTP, keeps its data in
// SQLite. Usage: lanefire-promo-server [--host 127.0.0.1] [--port 8765] [--db FILE]
//                                      [--pictures DIR] [--sample]
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "PromoServer.h"
#include "PromoStore.h"

namespace {
// A signal handler gets no argument but the signal number, so the server is reached through this
// pointer.
httplib::Server* running = nullptr;
void Stop(int) {
    if (running) running->stop();
}
}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1", db = "promo.db", pictures = "pictures";
    int port = 8765;
    bool sample = false;
    // Each accepted option continues the loop. Whatever reaches the bottom is an error: an unknown
    // flag, a flag without its value, or a port out of range.
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Steps i past the value so that it is not read as a flag next. With nothing left it
        // returns false and leaves i alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (flag == "--host" && value(host)) continue;
        if (flag == "--db" && value(db)) continue;
        if (flag == "--pictures" && value(pictures)) continue;
        if (flag == "--sample") {
            sample = true;
            continue;
        }
        if (flag == "--port" && value(v)) {
            try {
                port = std::stoi(v);
            } catch (...) {
                // Text that is not a number, or is too large for an int, becomes -1 and fails the
                // range check below.
                port = -1;
            }
            if (port > 0 && port < 65536) continue;
        }
        std::fprintf(stderr, "lanefire-promo-server: bad option '%s'\n", flag.c_str());
        return 2;
    }
    std::string error;
    auto store = OpenSqlitePromoStore(db, error);
    if (!store) {
        std::fprintf(stderr, "lanefire-promo-server: %s\n", error.c_str());
        return 1;
    }
    if (sample) PromoServer::AddSampleData(*store);
    // An IPv6 host contains colons itself, so it goes in brackets to keep the port apart.
    const std::string base = "http://" +
                             (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" +
                             std::to_string(port);
    PromoServer promo(*store, pictures, base);
    // Declared after the store and promo so that it is destroyed first: its handlers use both.
    httplib::Server server;
    // The mounted routes are GETs with their values in the query, so a small body limit is enough.
    // The time limits keep a slow client from holding a worker thread.
    server.set_payload_max_length(4096);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    promo.Mount(server);
    // One line per request, for the maker watching a test run.
    server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::printf("%d %s\n", res.status, req.target.c_str());
        std::fflush(stdout);
    });
    // Set before the handlers are installed, so that a signal finds a server to stop.
    running = &server;
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    // Binding apart from listening lets a failure be reported, and the line below is printed only
    // once the port is held.
    if (!server.bind_to_port(host, port)) {
        std::fprintf(stderr, "lanefire-promo-server: cannot listen on %s\n", base.c_str());
        return 1;
    }
    std::printf("lanefire-promo-server: listening on %s\n", base.c_str());
    std::fflush(stdout);
    // Blocks until Stop ends it, so an interrupt leads to a normal return with status 0.
    server.listen_after_bind();
    return 0;
}
