/*
 * Relays UDP datagrams on the loopback address between senders on the front socket and one agent
 * port, on a thread of its own. Each distinct sender address gets its own socket towards the
 * agent, so replies arriving on that socket go back out of the front socket to that sender. Run
 * polls a wake pipe, the front socket and every per-sender socket, and the destructor writes to
 * the pipe to end it. The hold and drop counters are shared with the test's thread under mutex_.
 */
#include "UdpRelay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace {

// Binds to loopback with port 0, so the kernel picks a free port, which is read back through
// getsockname; returns -1 on any failure.
int OpenLoopbackSocket(unsigned short* port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    if (port)
        *port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

UdpRelay::UdpRelay(unsigned short agentPort)
{
    agent_.sin_family = AF_INET;
    agent_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    agent_.sin_port = htons(agentPort);
    front_ = OpenLoopbackSocket(&port_);
    // Without the front socket or the pipe no thread starts, and port_ stays 0.
    if (front_ < 0 || ::pipe(wake_) != 0) {
        port_ = 0;
        return;
    }
    thread_ = std::thread([this] { Run(); });
}

UdpRelay::~UdpRelay()
{
    if (thread_.joinable()) {
        // Any byte on the pipe wakes poll so Run returns and join does not hang.
        const char stop = 0;
        (void)!::write(wake_[1], &stop, 1);
        thread_.join();
    }
    for (const auto& [socket, module] : modules_)
        ::close(socket);
    for (int fd : {front_, wake_[0], wake_[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

void UdpRelay::HoldRequests(int count)
{
    std::lock_guard lock(mutex_);
    holdFor_ = count;
}

void UdpRelay::PassThenDrop(int count)
{
    std::lock_guard lock(mutex_);
    passLeft_ = count;
}

void UdpRelay::Run()
{
    for (;;) {
        // Rebuilt each round so sockets added by SocketFor are watched: the pipe is index 0, front
        // 1, per-sender sockets from 2.
        std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {front_, POLLIN, 0}};
        for (const auto& [socket, module] : modules_)
            watched.push_back({socket, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0)
            continue;
        // Stop is checked first, so pending datagrams are left unread.
        if (watched[0].revents)
            return;
        if (watched[1].revents)
            FromModule();
        for (std::size_t k = 2; k < watched.size(); ++k) {
            if (watched[k].revents)
                FromAgent(watched[k].fd);
        }
    }
}

int UdpRelay::SocketFor(const sockaddr_in& module)
{
    for (const auto& [socket, known] : modules_) {
        if (known.sin_addr.s_addr == module.sin_addr.s_addr && known.sin_port == module.sin_port)
            return socket;
    }
    // If this fails, the datagram carries -1 and Forward skips it.
    const int socket = OpenLoopbackSocket(nullptr);
    if (socket >= 0)
        modules_[socket] = module;
    return socket;
}

void UdpRelay::FromModule()
{
    for (;;) {
        char buffer[65536];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t got =
            ::recvfrom(front_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (got < 0)
            return;
        Datagram datagram{SocketFor(from), std::vector<char>(buffer, buffer + got)};
        std::vector<Datagram> due;
        {
            std::lock_guard lock(mutex_);
            // With HoldRequests(3), two requests wait in held_; the third makes its size 3, so all
            // three become due in arrival order and holdFor_ resets.
            if (holdFor_ <= 0) {
                due.push_back(std::move(datagram));
            } else {
                held_.push_back(std::move(datagram));
                if (static_cast<int>(held_.size()) >= holdFor_) {
                    holdFor_ = 0;
                    due = std::exchange(held_, {});
                }
            }
            // With PassThenDrop(1) and three due, only the first is forwarded and passLeft_
            // becomes 0, dropping every later request.
            if (passLeft_ >= 0) {
                const auto passing = std::min(due.size(), static_cast<std::size_t>(passLeft_));
                due.resize(passing);
                passLeft_ -= static_cast<int>(passing);
            }
        }
        for (const Datagram& waiting : due)
            Forward(waiting);
        // Counts each received request, whether forwarded, held or dropped.
        ++requests_;
    }
}

void UdpRelay::Forward(const Datagram& datagram)
{
    if (datagram.socket < 0)
        return;
    ::sendto(datagram.socket, datagram.bytes.data(), datagram.bytes.size(), 0,
             reinterpret_cast<const sockaddr*>(&agent_), sizeof agent_);
}

void UdpRelay::FromAgent(int socket)
{
    const auto module = modules_.find(socket);
    for (;;) {
        char buffer[65536];
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got < 0 || module == modules_.end())
            return;
        ::sendto(front_, buffer, static_cast<std::size_t>(got), 0, reinterpret_cast<const sockaddr*>(&module->second),
                 sizeof module->second);
    }
}
