// parlor-roomd: the realtime room server of online Ludo.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "server/EnetServer.h"

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }
}  // namespace

int main(int argc, char** argv) {
    using namespace parlor::rooms;
    CLI::App app{"parlor-roomd: the realtime room server (ENet over UDP)"};
    EnetServer::Options options;
    double grace = 60;
    app.add_option("--host", options.host, "address to bind")->capture_default_str();
    app.add_option("--port", options.port, "UDP port to bind; 0 picks a free one")->capture_default_str();
    app.add_option("--grace", grace, "seconds a dropped member keeps its seat")->capture_default_str()->check(CLI::Range(0.0, 86400.0));
    app.add_option("--max-clients", options.maxClients, "most connections at once")->capture_default_str()->check(CLI::Range(1, 4095));
    app.add_option("--chat-burst", options.service.chat.burst, "chat events a client may send at once")->capture_default_str();
    app.add_option("--code-join-burst", options.service.codeJoin.burst, "room-name lookups and joins a client may make per minute")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    options.service.graceMs = static_cast<Millis>(grace * 1000);

    EnetServer server(options);
    std::string error;
    if (!server.Start(error)) {
        std::cerr << "parlor-roomd: " << error << "\n";
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Tests and supervisors wait for this line: the port is bound once it is printed.
    std::printf("parlor-roomd listening on %s:%u\n", server.hostName().c_str(), static_cast<unsigned>(server.port()));
    std::fflush(stdout);
    while (!g_stop) server.Service(5);
    server.Stop();
    return 0;
}
