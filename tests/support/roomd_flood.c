/* roomd-flood: a small attacker for the room server tests and benchmarks, in plain C against libenet.
 *
 *   roomd-flood --port P [--server 127.0.0.1] [--from 127.0.0.2] [--addresses N] [--peers N]
 *               [--seconds S] [--rate N] --mode malformed|idle|setplayer
 *
 * malformed: every peer sends junk packets as fast as it can and connects again when dropped.
 * idle:      every peer connects and never says hello, and connects again when dropped.
 * setplayer: every peer says hello and sends ever new player properties as fast as it can.
 * --rate caps the packets sent per second (0, the default: as fast as it can); with nothing to
 * send (every peer dropped and not let back) it waits a millisecond instead of spinning.
 * Peers are spread over N source addresses counting up from --from, so a per-address limit
 * meets them the way it meets many machines. At the end one line is printed:
 *   flood: connects C, connected K, held H, dropped D, sent S, refused R
 * (held: peers connected at the end; refused: Refused answers received). SIGTERM ends it early, line and all.
 */
#include <enet/enet.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { kVersion = 2 /* server/protocol kProtocolVersion */, kOpHello = 1, kOpSetPlayer = 9, kOpRefused = 79 };

static volatile sig_atomic_t g_stop = 0;
static void OnTerm(int sig) {
    (void)sig;
    g_stop = 1;
}

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static unsigned long long g_rand = 88172645463325252ULL;
static unsigned Rand(void) {
    g_rand ^= g_rand << 13;
    g_rand ^= g_rand >> 7;
    g_rand ^= g_rand << 17;
    return (unsigned)g_rand;
}

/* {"v":"1.4","user":"floodN"} as MessagePack. */
static size_t Hello(unsigned char* out, unsigned n) {
    size_t k = 0;
    out[k++] = kVersion;
    out[k++] = kOpHello;
    out[k++] = 0x82;
    out[k++] = 0xa1, out[k++] = 'v';
    out[k++] = 0xa3, memcpy(out + k, "1.4", 3), k += 3;
    out[k++] = 0xa4, memcpy(out + k, "user", 4), k += 4;
    char nick[24];
    int len = snprintf(nick, sizeof nick, "flood%u", n);
    out[k++] = (unsigned char)(0xa0 | len);
    memcpy(out + k, nick, (size_t)len), k += (size_t)len;
    return k;
}

/* {"props":{"kNNNNNNNN": "xxxx..."}}: a new key each time, as a client that grows its record would send. */
static size_t SetPlayer(unsigned char* out, unsigned n) {
    size_t k = 0;
    out[k++] = kVersion;
    out[k++] = kOpSetPlayer;
    out[k++] = 0x81;
    out[k++] = 0xa5, memcpy(out + k, "props", 5), k += 5;
    out[k++] = 0x81;
    char key[16];
    int len = snprintf(key, sizeof key, "k%08x", n);
    out[k++] = (unsigned char)(0xa0 | len);
    memcpy(out + k, key, (size_t)len), k += (size_t)len;
    out[k++] = 0xda, out[k++] = 0x01, out[k++] = 0x00; /* a 256-byte string */
    memset(out + k, 'x', 256), k += 256;
    return k;
}

/* The kinds of junk the server met: random bytes, lying lengths, deep nesting, server ops. */
static size_t Junk(unsigned char* out) {
    size_t k = 0;
    switch (Rand() % 5) {
        case 0: {
            size_t n = 2 + Rand() % 1200;
            for (k = 0; k < n; ++k) out[k] = (unsigned char)Rand();
            out[0] = kVersion;
            break;
        }
        case 1: /* an array that says it holds four billion values */
            out[k++] = kVersion, out[k++] = 10, out[k++] = 0x81, out[k++] = 0xa1, out[k++] = 'd';
            out[k++] = 0xdd, out[k++] = 0xff, out[k++] = 0xff, out[k++] = 0xff, out[k++] = 0xff;
            break;
        case 2: /* 3,000 levels deep */
            out[k++] = kVersion, out[k++] = 10, out[k++] = 0x81, out[k++] = 0xa4;
            memcpy(out + k, "data", 4), k += 4;
            memset(out + k, 0x91, 3000), k += 3000;
            out[k++] = 0x01;
            break;
        case 3: /* a server op */
            out[k++] = kVersion, out[k++] = 68, out[k++] = 0x80;
            break;
        default: /* a string longer than the packet */
            out[k++] = kVersion, out[k++] = 6, out[k++] = 0x81, out[k++] = 0xa4;
            memcpy(out + k, "name", 4), k += 4;
            out[k++] = 0xdb, out[k++] = 0x7f, out[k++] = 0, out[k++] = 0, out[k++] = 0;
            break;
    }
    return k;
}

typedef struct {
    ENetHost* host;
    ENetPeer** peers;
    unsigned char* connected;
    int count;
} Source;

static int Arg(int argc, char** argv, const char* name, const char** value) {
    for (int i = 1; i + 1 < argc; ++i)
        if (strcmp(argv[i], name) == 0) {
            *value = argv[i + 1];
            return 1;
        }
    return 0;
}

int main(int argc, char** argv) {
    const char *server = "127.0.0.1", *from = "127.0.0.2", *mode = "malformed", *v = NULL;
    int port = 0, addresses = 1, peersTotal = 4;
    double seconds = 5, rate = 0;
    if (Arg(argc, argv, "--server", &v)) server = v;
    if (Arg(argc, argv, "--from", &v)) from = v;
    if (Arg(argc, argv, "--mode", &v)) mode = v;
    if (Arg(argc, argv, "--port", &v)) port = atoi(v);
    if (Arg(argc, argv, "--addresses", &v)) addresses = atoi(v);
    if (Arg(argc, argv, "--peers", &v)) peersTotal = atoi(v);
    if (Arg(argc, argv, "--seconds", &v)) seconds = atof(v);
    if (Arg(argc, argv, "--rate", &v)) rate = atof(v);
    int kind = strcmp(mode, "idle") == 0 ? 1 : strcmp(mode, "setplayer") == 0 ? 2 : strcmp(mode, "malformed") == 0 ? 0 : -1;
    if (port <= 0 || addresses < 1 || addresses > 250 || peersTotal < 1 || kind < 0) {
        fprintf(stderr, "usage: roomd-flood --port P [--server H] [--from 127.0.0.2] [--addresses N] [--peers N] [--seconds S] "
                        "--mode malformed|idle|setplayer\n");
        return 2;
    }
    signal(SIGTERM, OnTerm);
    if (enet_initialize() != 0) return 1;
    ENetAddress target;
    enet_address_set_host(&target, server);
    target.port = (enet_uint16)port;
    unsigned base[4];
    if (sscanf(from, "%u.%u.%u.%u", &base[0], &base[1], &base[2], &base[3]) != 4) return 2;

    Source* sources = calloc((size_t)addresses, sizeof(Source));
    for (int a = 0; a < addresses; ++a) {
        Source* s = &sources[a];
        s->count = peersTotal / addresses + (a < peersTotal % addresses);
        if (s->count == 0) continue;
        char ip[32];
        snprintf(ip, sizeof ip, "%u.%u.%u.%u", base[0], base[1], base[2], base[3] + (unsigned)a);
        ENetAddress local;
        enet_address_set_host(&local, ip);
        local.port = 0;
        s->host = enet_host_create(&local, (size_t)s->count, 2, 0, 0);
        if (!s->host) {
            fprintf(stderr, "roomd-flood: cannot bind %s\n", ip);
            return 1;
        }
        s->peers = calloc((size_t)s->count, sizeof(ENetPeer*));
        s->connected = calloc((size_t)s->count, 1);
    }

    unsigned long long connects = 0, connected = 0, dropped = 0, sent = 0, refused = 0;
    unsigned counter = 0;
    static unsigned char buf[4096];
    double start = Now(), end = start + seconds;
    while (!g_stop && Now() < end) {
        unsigned long long sentBefore = sent;
        int capped = rate > 0 && (double)sent >= rate * (Now() - start);
        for (int a = 0; a < addresses; ++a) {
            Source* s = &sources[a];
            if (!s->host) continue;
            for (int i = 0; i < s->count; ++i) {
                if (!s->peers[i]) {
                    s->peers[i] = enet_host_connect(s->host, &target, 2, 0);
                    s->connected[i] = 0;
                    if (s->peers[i]) {
                        s->peers[i]->data = (void*)(size_t)(i + 1);
                        ++connects;
                    }
                    continue;
                }
                if (!s->connected[i] || kind == 1 || capped) continue;
                size_t n = kind == 0 ? Junk(buf) : SetPlayer(buf, counter++);
                ENetPacket* p = enet_packet_create(buf, n, kind == 0 && (Rand() & 1) ? 0 : ENET_PACKET_FLAG_RELIABLE);
                if (enet_peer_send(s->peers[i], 0, p) == 0)
                    ++sent;
                else
                    enet_packet_destroy(p);
            }
            ENetEvent ev;
            while (enet_host_service(s->host, &ev, 0) > 0) {
                int i = (int)(size_t)ev.peer->data - 1;
                if (i < 0 || i >= s->count) {
                    if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
                    continue;
                }
                if (ev.type == ENET_EVENT_TYPE_CONNECT) {
                    s->connected[i] = 1;
                    ++connected;
                    if (kind == 2) {
                        size_t n = Hello(buf, (unsigned)(a * 4096 + i));
                        ENetPacket* p = enet_packet_create(buf, n, ENET_PACKET_FLAG_RELIABLE);
                        if (enet_peer_send(ev.peer, 0, p) != 0) enet_packet_destroy(p);
                    }
                } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                    if (ev.packet->dataLength >= 2 && ev.packet->data[1] == kOpRefused) ++refused;
                    enet_packet_destroy(ev.packet);
                } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
                    if (s->connected[i]) ++dropped;
                    ev.peer->data = NULL;
                    s->peers[i] = NULL;
                    s->connected[i] = 0;
                }
            }
            enet_host_flush(s->host);
        }
        /* Idle peers only wait, and a capped or shut-out flooder has nothing to do: give the machine back. */
        if (kind == 1 || sent == sentBefore) {
            struct timespec pause = {0, kind == 1 ? 2000000 : 1000000};
            nanosleep(&pause, NULL);
        }
    }
    unsigned long long held = 0;
    for (int a = 0; a < addresses; ++a)
        for (int i = 0; i < sources[a].count; ++i) held += sources[a].connected && sources[a].connected[i];
    printf("flood: connects %llu, connected %llu, held %llu, dropped %llu, sent %llu, refused %llu\n", connects, connected, held, dropped, sent,
           refused);
    fflush(stdout);
    for (int a = 0; a < addresses; ++a) {
        if (sources[a].host) enet_host_destroy(sources[a].host);
        free(sources[a].peers);
        free(sources[a].connected);
    }
    free(sources);
    enet_deinitialize();
    return 0;
}
