#include "UsmTimeWindow.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/library/lcd_time.h>
#include <net-snmp/library/snmp_secmod.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "NetSnmpWideNumbers.h"

namespace {

SecmodInMsg* nextDecode = nullptr;

// usmStatsNotInTimeWindows.0
constexpr std::uint32_t kNotInTimeWindows[] = {1, 3, 6, 1, 6, 3, 15, 1, 1, 2, 0};

bool FromSessionEngine(const snmp_secmod_incoming_params& in)
{
    const netsnmp_session* session = in.sess;
    return session && session->securityEngineIDLen > 0 && in.secEngineID && in.secEngineIDLen
           && *in.secEngineIDLen == session->securityEngineIDLen
           && std::memcmp(in.secEngineID, session->securityEngineID, session->securityEngineIDLen) == 0;
}

// The agent's notInTimeWindows Report: signed, not encrypted (so its PDU
// is readable before USM is done with it), its first binding that counter.
bool IsTimeWindowReport(const snmp_secmod_incoming_params& in)
{
    if (in.secLevel != SNMP_SEC_LEVEL_AUTHNOPRIV || !in.scopedPdu || !*in.scopedPdu || !in.scopedPduLen)
        return false;
    VnWideScan scan;
    if (!ScanScopedPdu(std::span<const std::uint8_t>(*in.scopedPdu, *in.scopedPduLen), scan))
        return false;
    if (scan.command != SNMP_MSG_REPORT || scan.bindings.empty())
        return false;
    const auto& name = scan.bindings.front().name;
    return std::equal(name.begin(), name.end(), std::begin(kNotInTimeWindows), std::end(kNotInTimeWindows));
}

struct HeldTime {
    bool held = false;
    u_int boots = 0;
    u_int time = 0;
    time_t received = 0;
    u_int authenticated = 0;
    bool operator==(const HeldTime&) const = default;
};

HeldTime Held(const netsnmp_session* session)
{
    if (!session || session->securityEngineIDLen == 0)
        return {};
    const Enginetime held =
        search_enginetime_list(session->securityEngineID, static_cast<u_int>(session->securityEngineIDLen));
    if (!held)
        return {};
    return {true, held->engineBoot, held->engineTime, held->lastReceivedEngineTime, held->authenticatedFlag};
}

// The boots and time held for the engine no longer count as learnt from
// an authenticated message: the next one that is sets them, whatever they
// are, as the first one after discovery does.
bool ForgetLearntTime(const u_char* engineId, std::size_t length)
{
    const Enginetime held = search_enginetime_list(engineId, static_cast<u_int>(length));
    if (!held)
        return false;
    held->authenticatedFlag = FALSE;
    held->engineBoot = 0;
    held->engineTime = 0;
    return true;
}

int RelearningDecode(snmp_secmod_incoming_params* in)
{
    if (!nextDecode)
        return SNMPERR_GENERR;
    // Such a Report is signed and never encrypted: any other message goes
    // straight through, uncopied.
    if (!in || in->secLevel != SNMP_SEC_LEVEL_AUTHNOPRIV || !in->wholeMsg || !in->secEngineIDLen || !in->secNameLen
        || !in->scopedPdu || !in->scopedPduLen)
        return nextDecode(in);
    // What the decoding overwrites: the room the caller gave, and the
    // digest, which USM blanks in the message to check it.
    const std::size_t engineIdRoom = *in->secEngineIDLen;
    const std::size_t nameRoom = *in->secNameLen;
    u_char* const pduRoomAt = *in->scopedPdu;
    const std::size_t pduRoom = *in->scopedPduLen;
    std::vector<u_char> message;
    try {
        message.assign(in->wholeMsg, in->wholeMsg + in->wholeMsgLen);
    } catch (...) {
        return nextDecode(in);  // nothing may unwind through the library
    }
    const HeldTime before = Held(in->sess);
    const int result = nextDecode(in);
    // Taken as news: the library has learnt from it already.
    if (result == SNMPERR_SUCCESS && !(Held(in->sess) == before))
        return result;
    if (result != SNMPERR_SUCCESS && result != SNMPERR_USM_NOTINTIMEWINDOW)
        return result;
    // Its digest was checked before its time: the Report is the agent's.
    try {
        if (!FromSessionEngine(*in) || !IsTimeWindowReport(*in))
            return result;
    } catch (...) {
        return result;  // nothing may unwind through the library
    }
    if (!ForgetLearntTime(in->secEngineID, *in->secEngineIDLen))
        return result;
    *in->secEngineIDLen = engineIdRoom;
    *in->secNameLen = nameRoom;
    *in->scopedPdu = pduRoomAt;
    *in->scopedPduLen = pduRoom;
    std::copy(message.begin(), message.end(), in->wholeMsg);
    return nextDecode(in);
}

}  // namespace

void RelearnTimeFromReports()
{
    snmp_secmod_def* usm = find_sec_mod(SNMP_SEC_MODEL_USM);
    if (!usm || usm->decode == RelearningDecode)
        return;
    nextDecode = usm->decode;
    usm->decode = RelearningDecode;
}
