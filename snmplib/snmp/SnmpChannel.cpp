/*
 * Opens and drives one Net-SNMP single session. Open turns ChannelSettings into a netsnmp_session,
 * opens it, and for SNMPv3 turns off the library's own engine probe and marks discovery as needed.
 * When a Qt application exists, a socket notifier runs SNMPProcessPendingEvents whenever the
 * socket turns readable. ReadWaiting peeks at each waiting datagram and notes its octets before
 * snmp_sess_read2 decodes that same datagram, so the reply can be checked against what the library
 * made of it. The channel owns the CallTokens it hands to the library and frees each one on
 * DropToken, or on SweepTokens once it is retired.
 */
#include "SnmpChannel.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/library/large_fd_set.h>
#include <poll.h>
#include <sys/socket.h>

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "NetSnmpPdu.h"
#include "NetSnmpWideNumbers.h"
#include "Snmp.h"
#include "SnmpSmi.h"

// Stops the build if Net-SNMP is configured with any other sub-identifier type.
static_assert(std::is_same_v<oid, unsigned long>, "Net-SNMP sub-identifiers are expected as unsigned long");

namespace {

// Prefixes each field with its length so that neighbouring fields cannot run together: "ab" then
// "c" gives "2:ab1:c", while "a" then "bc" gives "1:a2:bc".
void AppendField(std::string& key, const std::string& field)
{
    key += std::to_string(field.size());
    key += ':';
    key += field;
}

// Copies the raw key octets, zero bytes included, so that they can go into a key string.
std::string Bytes(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

bool ChannelSettings::IsV3() const
{
    return version == SNMP_VERSION_3;
}

// Every setting goes into the key, including the ones a version does not use. Settings that differ
// in any field therefore get separate channels.
std::string ChannelSettings::Key() const
{
    std::string key;
    AppendField(key, peer);
    AppendField(key, std::to_string(version));
    AppendField(key, std::to_string(timeoutMicros));
    AppendField(key, std::to_string(retries));
    AppendField(key, community);
    AppendField(key, securityName);
    AppendField(key, std::to_string(securityLevel));
    AppendField(key, KeyFingerprint());
    return key;
}

// Equal only when both protocols and the exact octets of both keys are the same.
std::string ChannelSettings::KeyFingerprint() const
{
    std::string key;
    AppendField(key, std::to_string(authProtocol));
    AppendField(key, std::to_string(privProtocol));
    AppendField(key, Bytes(authKey));
    AppendField(key, Bytes(privKey));
    return key;
}

// The peer, community and security-name buffers are locals. The session struct points into them
// only for the length of this call.
std::unique_ptr<SnmpChannel> SnmpChannel::Open(const ChannelSettings& settings, int& result)
{
    netsnmp_session in;
    snmp_sess_init(&in);
    std::vector<char> peer(settings.peer.begin(), settings.peer.end());
    // peername is read as a C string and needs its terminator. The community is passed with an
    // explicit length and gets none.
    peer.push_back('\0');
    in.peername = peer.data();
    in.version = settings.version;
    in.timeout = settings.timeoutMicros;
    in.retries = settings.retries;
    std::vector<u_char> community(settings.community.begin(), settings.community.end());
    std::vector<char> securityName(settings.securityName.begin(), settings.securityName.end());
    securityName.push_back('\0');
    if (settings.IsV3()) {
        in.securityModel = SNMP_SEC_MODEL_USM;
        in.securityName = securityName.data();
        in.securityNameLen = settings.securityName.size();
        // Any level other than AuthPriv or AuthNoPriv, including an out-of-range one, becomes
        // noAuth.
        in.securityLevel = settings.securityLevel == kSecurityLevelAuthPriv    ? SNMP_SEC_LEVEL_AUTHPRIV
                           : settings.securityLevel == kSecurityLevelAuthNoPriv ? SNMP_SEC_LEVEL_AUTHNOPRIV
                                                                                : SNMP_SEC_LEVEL_NOAUTH;
        // Only MD5 or SHA sets an authentication protocol. The key is cut to the size of the
        // session's fixed buffer.
        if (settings.authProtocol == kAuthProtocolMd5 || settings.authProtocol == kAuthProtocolSha) {
            const bool sha = settings.authProtocol == kAuthProtocolSha;
            in.securityAuthProto = sha ? usmHMACSHA1AuthProtocol : usmHMACMD5AuthProtocol;
            in.securityAuthProtoLen = sha ? OID_LENGTH(usmHMACSHA1AuthProtocol) : OID_LENGTH(usmHMACMD5AuthProtocol);
            const std::size_t length = std::min(settings.authKey.size(), sizeof in.securityAuthKey);
            std::memcpy(in.securityAuthKey, settings.authKey.data(), length);
            in.securityAuthKeyLen = length;
        }
        // Privacy is set only for DES with a non-empty key, and that key is cut to its buffer in
        // the same way.
        if (settings.privProtocol == kPrivProtocolDes && !settings.privKey.empty()) {
            in.securityPrivProto = usmDESPrivProtocol;
            in.securityPrivProtoLen = OID_LENGTH(usmDESPrivProtocol);
            const std::size_t length = std::min(settings.privKey.size(), sizeof in.securityPrivKey);
            std::memcpy(in.securityPrivKey, settings.privKey.data(), length);
            in.securityPrivKeyLen = length;
        }
    } else {
        in.community = community.data();
        in.community_len = community.size();
    }

    void* handle = snmp_sess_open(&in);
    if (!handle) {
        // A bad address gives InvalidAddress. Every other open failure gives SendFailed.
        result = in.s_snmp_errno == SNMPERR_BAD_ADDRESS ? SnmpResult::InvalidAddress : SnmpResult::SendFailed;
        return nullptr;
    }
    std::unique_ptr<SnmpChannel> channel(new SnmpChannel);
    channel->settings_ = settings;
    channel->handle_ = handle;
    // This one socket is what Readable polls, ReadWaiting peeks at, and the notifier watches.
    channel->socket_ = snmp_sess_transport(handle)->sock;
    if (settings.IsV3()) {
        // Engine-ID discovery is ours, asynchronous: the library's own probe
        // would block the caller for the whole time-out.
        snmp_sess_session(handle)->flags |= SNMP_FLAGS_DONT_PROBE;
        channel->discovery = Discovery::Needed;
    }
    // With no Qt application there is no notifier. Replies are then read only when the engine is
    // driven explicitly, for example by a blocking Run.
    if (QCoreApplication::instance()) {
        auto* notifier = new QSocketNotifier(channel->socket_, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { SNMPProcessPendingEvents(); });
        channel->notifier_ = notifier;
    }
    result = SnmpResult::Success;
    return channel;
}

// The notifier goes first so that it cannot fire during the close. closing_ is set before
// snmp_sess_close so that any callback the close causes is ignored by the engine.
SnmpChannel::~SnmpChannel()
{
    // notifier_ is a QPointer: if the application has already deleted the notifier, this deletes
    // null.
    delete notifier_.data();
    closing_ = true;
    if (handle_)
        snmp_sess_close(handle_);
    // The tokens go last: closing may still hand them to the callback.
}

snmp_session* SnmpChannel::session() const
{
    return snmp_sess_session(handle_);
}

// Each token is held by a unique_ptr, so its address stays valid for the library while tokens_
// grows.
CallToken* SnmpChannel::NewToken(std::uint64_t callId)
{
    auto token = std::make_unique<CallToken>();
    token->callId = callId;
    token->channel = this;
    tokens_.push_back(std::move(token));
    return tokens_.back().get();
}

void SnmpChannel::DropToken(CallToken* token)
{
    std::erase_if(tokens_, [token](const std::unique_ptr<CallToken>& t) { return t.get() == token; });
}

// Tokens are marked retired by the engine when the library reports the final event for their
// request.
void SnmpChannel::SweepTokens()
{
    std::erase_if(tokens_, [](const std::unique_ptr<CallToken>& t) { return t->retired; });
}

// POLLERR counts as readable too, so a pending socket error is handed to the library's read. A
// wait of 0 only checks and does not block.
bool SnmpChannel::Readable(int waitMillis) const
{
    pollfd fd{socket_, POLLIN, 0};
    return poll(&fd, 1, waitMillis) > 0 && (fd.revents & (POLLIN | POLLERR)) != 0;
}

// The buffer is shared by every channel. At 65536 octets it holds any UDP datagram whole.
void SnmpChannel::ReadWaiting(int limit)
{
    // Room for the largest datagram: the library reads the same one next.
    static std::vector<std::uint8_t> datagram(65536);
    for (int i = 0; i < limit && Readable(0); ++i) {
        // Clears the notes from the previous datagram so that they can never be matched against
        // this one.
        ForgetWideNumbers();
        // MSG_PEEK leaves the datagram queued for the library's own read. MSG_DONTWAIT keeps the
        // peek from blocking.
        const ssize_t peeked = ::recv(socket_, datagram.data(), datagram.size(), MSG_PEEK | MSG_DONTWAIT);
        // Nothing to read after all, or a socket error the peek has taken:
        // the library's own read would wait for a datagram.
        if (peeked < 0)
            continue;
        // An empty datagram is still read below so that the library consumes it, but there is
        // nothing to note.
        if (peeked > 0)
            NoteDatagram(std::span(datagram.data(), static_cast<std::size_t>(peeked)));
        // The set holds only this socket, so the library reads only from this session.
        netsnmp_large_fd_set fds;
        netsnmp_large_fd_set_init(&fds, socket_ + 1);
        NETSNMP_LARGE_FD_SET(socket_, &fds);
        // The engine reads this flag to tell a resend caused by a received Report from a resend
        // caused by the timer.
        reading_ = true;
        snmp_sess_read2(handle_, &fds);
        reading_ = false;
        netsnmp_large_fd_set_cleanup(&fds);
    }
}

// The library resends or gives up on due requests here, reporting each one through the callback as
// RESEND or TIMED_OUT.
void SnmpChannel::HandleTimeouts()
{
    snmp_sess_timeout(handle_);
}

// Starts from "block" and a very long wait. The library clears block and lowers the wait when it
// has a timer. Microseconds are rounded up so the caller never wakes early: 2 s 1500 µs gives 2000
// + 2 = 2002 ms.
int SnmpChannel::MillisToNextTimeout() const
{
    netsnmp_large_fd_set fds;
    netsnmp_large_fd_set_init(&fds, socket_ + 1);
    int numfds = 0;
    int block = 1;
    timeval wait{INT_MAX / 2, 0};
    snmp_sess_select_info2(handle_, &numfds, &fds, &wait, &block);
    netsnmp_large_fd_set_cleanup(&fds);
    if (block)
        return -1;
    const long long millis = static_cast<long long>(wait.tv_sec) * 1000 + (wait.tv_usec + 999) / 1000;
    return static_cast<int>(std::clamp<long long>(millis, 0, INT_MAX / 2));
}
