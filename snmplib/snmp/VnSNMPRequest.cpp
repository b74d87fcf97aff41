/*
 * Carries reads and writes of a variable list over the process-wide Snmp session, either blocking
 * (Get, Set) or through a completion (GetAsync, SetAsync). Each request builds a target from the
 * device and security settings and a PDU from varList for one of three modes, then hands the reply
 * to ReadResponse, which fills the list and says whether a row came, the walk or MIB ended, the
 * reply was bad, or the same step must be asked again. Asynchronous requests share a PendingCall
 * with their reply handler, and pending_ and outstanding_ count them for Cancel and the
 * destructor. Sets mark the chosen items and run write expressions, and SetMarks undoes both.
 */
#include "VnSNMPRequest.h"

#include "Pdu.h"
#include "Snmp.h"
#include "Target.h"
#include "UsmUsers.h"
#include "Vb.h"
#include "VnException.h"
#include "VnMessages.h"
#include "VnNumList.h"
#include "VnReplyCheck.h"
#include "VnSNMPSession.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <exception>

namespace {

// The longest time in milliseconds that the destructor waits for outstanding asynchronous replies
// before cancelling whatever is left.
constexpr int kDestructorWaitMs = 6000;

[[noreturn]] void RaiseMapped(int code, const std::string& text)
{
    throw VnException(text, code);
}

// Throws only when the session result maps to a code other than kVnOk, so a successful result
// returns quietly.
void RaiseResult(int result)
{
    int code = 0;
    std::string text;
    MapSnmpError(result, code, text);
    if (code != kVnOk)
        RaiseMapped(code, text);
}

// An exception met while a reply is handled, as a result code and text.
// Exceptions without a code of their own (conversion errors) count as
// unknown failures, never as success.
void StoreException(VnSNMPError& result)
{
    // Rethrows the exception being handled so that each kind is caught by its type; called
    // anywhere but inside a catch block, this would end the program through std::terminate.
    try {
        throw;
    } catch (const VnException& e) {
        // A VnException whose HelpContext is 0 would read as success, so it is stored as an
        // unknown failure instead.
        result.code = e.HelpContext() != 0 ? e.HelpContext() : kVnErrUnknown;
        result.text = e.what();
    } catch (const std::exception& e) {
        result.code = kVnErrUnknown;
        result.text = e.what();
    } catch (...) {
        result.code = kVnErrUnknown;
        result.text = VnErrorText(kVnErrUnknown);
    }
}

// Never returns null: without a global session it throws kVnErrSessionCreate.
Snmp& Session()
{
    Snmp* session = VnGlobalSession;
    if (!session)
        VnRaise(kVnErrSessionCreate);
    return *session;
}

} // namespace

// What an asynchronous request needs when its reply comes.
struct VnSNMPRequest::PendingCall {
    // The request id, read from the PDU once the send is accepted; OnSnmpResponse uses it to drop
    // the request from pending_.
    unsigned long id = 0;
    // Whether the reply is read into the list: always for reads, and for sets only when they are
    // read back.
    bool readValues = false;
    bool walkStep = false;       // a get-next of a table walk
    bool readBack = false;       // a set whose reply is read back
    std::vector<Vb> sent;        // a set's bindings, which its reply must repeat
    AskedList asked;             // what each binding of the reply reads
    VnSNMPCompletion completion;
};

// Marks the items of a set and puts back, on every path, what marking and
// the write expressions changed: access flags, values and last OIDs.
class VnSNMPRequest::SetMarks {
public:
    // Takes a snapshot of each item's access flags, value and last OID, in list order.
    explicit SetMarks(VnSNMPVarList& list) : list_(list)
    {
        saved_.reserve(static_cast<std::size_t>(list.Count()));
        for (int i = 0; i < list.Count(); ++i) {
            const VnSNMPVarItem& item = list.Item(i);
            saved_.push_back({item.access, item.value, item.lastOid});
        }
    }
    ~SetMarks() { Restore(); }
    SetMarks(const SetMarks&) = delete;
    SetMarks& operator=(const SetMarks&) = delete;

    // Runs at most once, because of restored_; the saved strings are moved out, so a second pass
    // would blank the items. Only the first min(current count, saved count) items are put back.
    void Restore()
    {
        if (restored_)
            return;
        restored_ = true;
        const int count = std::min<int>(list_.Count(), static_cast<int>(saved_.size()));
        for (int i = 0; i < count; ++i) {
            VnSNMPVarItem& item = list_.Item(i);
            item.access = saved_[static_cast<std::size_t>(i)].access;
            item.value = std::move(saved_[static_cast<std::size_t>(i)].value);
            item.lastOid = std::move(saved_[static_cast<std::size_t>(i)].lastOid);
        }
    }

private:
    struct Saved {
        unsigned access;
        std::string value;
        std::string lastOid;
    };
    VnSNMPVarList& list_;
    std::vector<Saved> saved_;
    bool restored_ = false;
};

VnSNMPRequest::VnSNMPRequest()
{
    LoadDefaults();
}

void VnSNMPRequest::LoadDefaults()
{
    VnCopyDefaults(device, scope, security, timeout);
}

// Clearing keepGoing stops further walk steps and retries, and destroying_ keeps any completion
// from running during the wait.
VnSNMPRequest::~VnSNMPRequest()
{
    keepGoing = false;
    destroying_ = true;
    // The wait needs a running Qt application; without one the remaining requests are simply
    // cancelled.
    if (outstanding_ > 0 && QCoreApplication::instance()) {
        // Replies keep arriving through the session's timer and socket
        // notifiers while this loop runs; the last one or the bound ends it.
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        bound.setTimerType(Qt::PreciseTimer);
        QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Called by OnSnmpResponse and Cancel; it captures the local loop by reference, so it is
        // reset before the loop goes out of scope.
        wakeWaiter_ = [this, &loop] {
            if (outstanding_ <= 0)
                loop.quit();
        };
        bound.start(kDestructorWaitMs);
        loop.exec();
        wakeWaiter_ = nullptr;
    }
    *alive_ = false;
    // Runs after alive_ is cleared, so a handler called later returns at once instead of touching
    // this object.
    Cancel();
}

// Cancels each id still pending, but only when a session exists; the list and the count are
// cleared in every case, and the destructor's wait is woken.
void VnSNMPRequest::Cancel()
{
    if (Snmp* session = VnGlobalSession) {
        for (unsigned long id : pending_)
            session->cancel(id);
    }
    pending_.clear();
    outstanding_ = 0;
    if (wakeWaiter_)
        wakeWaiter_();
}

bool VnSNMPRequest::IsTable() const
{
    return varList.itemType == MVT_FMV || varList.itemType == MVT_UMV;
}

int VnSNMPRequest::ReadCommand() const
{
    switch (varList.itemType) {
    case SVT_SV:
        return kPduGet;
    case MVT_SV:
        return getNextMode ? kPduGetNext : kPduGet;
    case MVT_FMV:
    case MVT_UMV:
        return kPduGetNext;
    default:
        VnRaise(kVnErrBadItemType);
    }
}

// Fills both targets, which the caller owns, and returns a reference to one of them, so the result
// lives only as long as the caller's frame. For SNMPv3 the USM user is registered again before
// each request. A negative timeout is clamped to 0, so -5 becomes 0.
SnmpTarget& VnSNMPRequest::BuildTarget(UTarget& user, CTarget& community)
{
    UdpAddress address(device.address);
    address.set_port(device.port);
    if (!address.valid())
        VnRaise(kVnErrBadAddress);
    user = UTarget(address);
    community = CTarget(address);
    if (security.version == version3) {
        user.set_version(version3);
        user.set_retry(retries);
        user.set_timeout(static_cast<unsigned long>(std::max(timeout, 0)));
        user.set_security_model(security.securityModel);
        user.set_security_name(OctetStr(security.securityName));
        usmAddUserName(OctetStr(security.securityName), security.authProtocol, security.privProtocol,
                       OctetStr(security.authPassword), OctetStr(security.privPassword));
        return user;
    }
    community.set_version(static_cast<snmp_version>(security.version));
    community.set_retry(retries);
    community.set_timeout(static_cast<unsigned long>(std::max(timeout, 0)));
    community.set_readcommunity(OctetStr(security.readCommunity));
    community.set_writecommunity(OctetStr(security.writeCommunity));
    return community;
}

void VnSNMPRequest::StartPdu(Pdu& pdu) const
{
    pdu.set_security_level(security.securityLevel);
    pdu.set_context_name(OctetStr(scope.contextName));
    pdu.set_context_engine_id(OctetStr(scope.contextEngineId));
}

void VnSNMPRequest::BuildPdu(PduMode mode, Pdu& pdu, AskedList* asked)
{
    StartPdu(pdu);
    const unsigned char type = varList.itemType;
    if (mode == PduMode::FirstRow) {
        // FirstRow starts a new walk: every column is marked not yet ended, and the bad replies
        // gathered by the previous walk are dropped.
        columnEnded_.assign(static_cast<std::size_t>(varList.Count()), false);
        badReply_.clear();
    }
    // A walk step asks only the columns still in their table; once all
    // have left, a further step asks them all and ends the walk again.
    bool anyActive = false;
    // Example: with three readable columns and column 1 ended, anyActive is true and the step asks
    // only columns 0 and 2; once all three have ended it is false and all three are asked again.
    if (mode == PduMode::NextRow) {
        for (int i = 0; i < varList.Count() && !anyActive; ++i)
            anyActive = varList.IsReadable(i) && !ColumnEnded(i);
    }
    for (int i = 0; i < varList.Count(); ++i) {
        VnSNMPVarItem& item = varList.Item(i);
        if (mode == PduMode::Set) {
            // Table keys, the first keyCount items, are not written; their values form the row
            // index that KeyIndex appends to each column.
            if (!varList.IsWritable(i) || (IsTable() && static_cast<unsigned>(i) < varList.keyCount))
                continue;
            // A column that ended early during the walk, or a binding that
            // came without value, has nothing to write back.
            if (IsNoValueText(item.value))
                continue;
            std::string oid;
            // A scalar item with column OID C is written as C.0, a multi-variable scalar as C, and
            // a table column as C.<row index>.
            if (type == SVT_SV)
                oid = ColumnOid(i) + ".0";
            else if (type == MVT_SV)
                oid = ColumnOid(i);
            else if (IsTable())
                oid = ColumnOid(i) + "." + KeyIndex();
            else
                VnRaise(kVnErrBadItemType);
            Vb vb{Oid(oid)};
            vb.set_syntax(item.syntax);
            ItemValueToVb(i, vb);
            pdu += vb;
            continue;
        }
        if (!varList.IsReadable(i))
            continue;
        std::string oid;
        if (mode == PduMode::FirstRow) {
            // Each walk starts from the column itself, so the first get-next returns its first
            // instance, and lastOid is refilled from the reply.
            item.lastOid.clear();
            oid = type == SVT_SV ? ColumnOid(i) + ".0" : ColumnOid(i);
        } else {
            // Only tables can be stepped onward; a next-row PDU for a scalar item type throws.
            if (type == SVT_SV || type == MVT_SV)
                VnRaise(kVnErrNextOnSingle);
            if (anyActive && ColumnEnded(i))
                continue;
            oid = item.lastOid;
        }
        pdu += Vb(Oid(oid));
        if (asked)
            asked->push_back({i, std::move(oid)});
    }
}

// Asks the previous step's OIDs again, in the same order, leaving out the columns that
// ReadResponse has marked ended since then.
void VnSNMPRequest::BuildRetryPdu(const AskedList& before, Pdu& pdu, AskedList& asked)
{
    StartPdu(pdu);
    asked.clear();
    for (const Asked& a : before) {
        if (ColumnEnded(a.item))
            continue;
        pdu += Vb(Oid(a.oid));
        asked.push_back(a);
    }
}

// Blocking read: returns true only when a table row was read and another may follow, and false
// when the walk ends, for a scalar read, or when keepGoing has been cleared.
bool VnSNMPRequest::Get(bool firstRow)
{
    if (!keepGoing)
        return false;
    UTarget user;
    CTarget community;
    SnmpTarget& target = BuildTarget(user, community);
    Pdu pdu;
    AskedList asked;
    BuildPdu(firstRow ? PduMode::FirstRow : PduMode::NextRow, pdu, &asked);
    const int command = ReadCommand();
    Snmp& session = Session();
    for (;;) {
        const int result = command == kPduGetNext ? session.get_next(pdu, target) : session.get(pdu, target);
        // A reply that failed checking is refused before its error status is used, as that status
        // may be as wrong as its values.
        if (pdu.unchecked())
            RaiseMapped(kVnErrBadSyntax, UncheckedReplyText());
        int code = 0;
        std::string text;
        MapSnmpError(result, code, text);
        // On a table walk, noSuchName is how an SNMPv1 agent reports the end of the view, so it
        // goes to ReadResponse instead of being raised.
        const bool walkNoSuchName = code == kVnErrNoSuchName && IsTable();
        if (code != kVnOk && !walkNoSuchName)
            RaiseMapped(code, text);
        switch (ReadResponse(pdu, asked, walkNoSuchName)) {
        case ReadOutcome::Retry: {
            if (!keepGoing)
                return false;
            Pdu retry;
            AskedList retryAsked;
            BuildRetryPdu(asked, retry, retryAsked);
            pdu = std::move(retry);
            asked = std::move(retryAsked);
            continue;
        }
        case ReadOutcome::NoSuchName:
            RaiseMapped(code, text);
        case ReadOutcome::BadReply:
            RaiseMapped(kVnErrBadSyntax, TakeBadReply());
        case ReadOutcome::MibEnded:
        case ReadOutcome::WalkEnded:
            // Bad replies gathered during the walk are reported once the walk ends.
            if (std::string bad = TakeBadReply(); !bad.empty())
                RaiseMapped(kVnErrBadSyntax, bad);
            return false;
        case ReadOutcome::Row:
            break;
        }
        // A row keeps a table walk going; scalar items are read in a single request.
        return IsTable();
    }
}

void VnSNMPRequest::Send(int command, Pdu& pdu, SnmpTarget& target, VnSNMPCompletion completion,
                         bool readValues, AskedList asked)
{
    auto call = std::make_shared<PendingCall>();
    call->readValues = readValues;
    call->walkStep = command == kPduGetNext;
    call->readBack = command == kPduSet;
    // The set's bindings are copied before sending, since its reply is checked against them.
    if (command == kPduSet)
        call->sent = pdu.vbs();
    call->asked = std::move(asked);
    call->completion = std::move(completion);
    // The engine never calls back inside the send, so the id is known
    // before any reply can be handled.
    Snmp::Completion handler = [this, alive = alive_, call](int reason, Snmp*, Pdu& reply,
                                                            SnmpTarget& replyTarget) {
        if (!*alive)
            return;
        try {
            OnSnmpResponse(reason, reply, *call, replyTarget);
        } catch (...) {
            // Nothing may cross into the engine's dispatch; OnSnmpResponse
            // reports its own failures, so this is a last guard only.
            qWarning("VnSNMPRequest: exception in reply handling");
        }
    };
    Snmp& session = Session();
    int result = 0;
    if (command == kPduGetNext)
        result = session.get_next(pdu, target, std::move(handler));
    else if (command == kPduSet)
        result = session.set(pdu, target, std::move(handler));
    else
        result = session.get(pdu, target, std::move(handler));
    // A request the session refused throws here, before it is counted, so pending_ and
    // outstanding_ hold only requests that went out.
    RaiseResult(result);
    call->id = pdu.get_request_id();
    pending_.push_back(call->id);
    ++outstanding_;
}

// Builds the same PDU as Get; the completion receives the result together with varList.
void VnSNMPRequest::GetAsync(VnSNMPCompletion completion, bool firstRow)
{
    if (!keepGoing)
        return;
    UTarget user;
    CTarget community;
    SnmpTarget& target = BuildTarget(user, community);
    Pdu pdu;
    AskedList asked;
    BuildPdu(firstRow ? PduMode::FirstRow : PduMode::NextRow, pdu, &asked);
    Send(ReadCommand(), pdu, target, std::move(completion), true, std::move(asked));
}

void VnSNMPRequest::OnSnmpResponse(int reason, Pdu& pdu, const PendingCall& call,
                                   const SnmpTarget& target)
{
    // Counted down before the completion runs, because that completion may send the next request
    // or destroy this one.
    pending_.erase(std::remove(pending_.begin(), pending_.end(), call.id), pending_.end());
    // Counted down before the completion runs: it may send the next
    // request, or destroy this one.
    --outstanding_;
    if (wakeWaiter_)
        wakeWaiter_();
    // The session ended the request without a reply; nothing is reported.
    if (reason == SnmpResult::SessionDestroyed)
        return;

    VnSNMPError result;
    // A timeout is mapped from its reason; any other outcome is mapped from the reply's error
    // status.
    MapSnmpError(reason == SnmpResult::Timeout ? reason : pdu.get_error_status(), result.code,
                 result.text);
    result.errorIndex = pdu.get_error_index();
    result.resent = pdu.was_resent();
    // Its error status may be as wrong as its values.
    if (reason == SnmpResult::Response && pdu.unchecked()) {
        result.code = kVnErrBadSyntax;
        result.text = UncheckedReplyText();
    }
    GenAddress address;
    target.get_address(address);
    const std::string printable = address.get_printable();
    const std::size_t slash = printable.find('/');
    result.agentAddress = printable.substr(0, slash);
    if (slash != std::string::npos) {
        const char* first = printable.data() + slash + 1;
        std::from_chars(first, printable.data() + printable.size(), result.agentPort);
    }

    // A set answered without error counts only when the reply repeats
    // what was sent, whether or not it is read back.
    if (call.readBack && result.code == kVnOk) {
        if (std::string bad = SetReplyMismatch(call.sent, pdu.vbs()); !bad.empty()) {
            result.code = kVnErrBadSyntax;
            result.text = std::move(bad);
        }
    }
    // Only a get-next step of a table walk treats noSuchName as the end of the walk.
    const bool walkNoSuchName = result.code == kVnErrNoSuchName && IsTable() && call.walkStep;
    if ((result.code == kVnOk && call.readValues) || walkNoSuchName) {
        try {
            switch (ReadResponse(pdu, call.asked, walkNoSuchName, call.readBack)) {
            case ReadOutcome::Retry:
                // The same step again, not the next row: the completion
                // runs once, for the step's last reply.
                if (keepGoing && !destroying_) {
                    // The earlier target belonged to the frame that sent the step, so the retry
                    // builds a new one; Send counts the retry as outstanding again.
                    UTarget user;
                    CTarget community;
                    SnmpTarget& again = BuildTarget(user, community);
                    Pdu retry;
                    AskedList asked;
                    BuildRetryPdu(call.asked, retry, asked);
                    Send(kPduGetNext, retry, again, call.completion, call.readValues, std::move(asked));
                    return;
                }
                // A retry that can no longer be sent ends the walk as a success, with the code and
                // text reset by mapping 0.
                MapSnmpError(0, result.code, result.text);
                result.endOfWalk = true;
                break;
            case ReadOutcome::BadReply:
                result.code = kVnErrBadSyntax;
                result.text = TakeBadReply();
                result.endOfWalk = true;
                break;
            case ReadOutcome::MibEnded:
                MapSnmpError(0, result.code, result.text);
                [[fallthrough]];
            case ReadOutcome::WalkEnded:
                if (std::string bad = TakeBadReply(); !bad.empty()) {
                    result.code = kVnErrBadSyntax;
                    result.text = std::move(bad);
                }
                result.endOfWalk = true;
                break;
            case ReadOutcome::NoSuchName:
                result.endOfWalk = true;
                break;
            case ReadOutcome::Row:
                // A row ends the request for scalar items; for tables it asks for the next step.
                result.endOfWalk = !IsTable();
                break;
            }
        } catch (...) {
            // Anything thrown while reading the reply or sending a retry becomes the result's code
            // and text and ends the walk.
            StoreException(result);
            result.endOfWalk = true;
        }
    } else {
        result.endOfWalk = true;
    }

    // The owner of a request being destroyed is going too: its completion
    // must not run any more.
    if (destroying_ || !call.completion)
        return;
    try {
        // Failures in the completion are logged and never reach the engine's dispatch.
        call.completion(result, varList);
    } catch (const std::exception& e) {
        qWarning("VnSNMPRequest: completion failed: %s", e.what());
    } catch (...) {
        qWarning("VnSNMPRequest: completion failed");
    }
}

// itemList holds comma-separated item indexes. Each listed item loses its Invalid flag and takes
// the value at its position in the list; every other item is marked Invalid. Example: "0,2" with
// three items marks item 1 Invalid, and item 2 takes values[1]. Too few values throws
// kVnErrIndexOutOfRange, and an empty list changes nothing.
void VnSNMPRequest::MarkSetItems(const std::string& itemList, const VnSNMPValues* values)
{
    if (itemList.empty())
        return;
    VnNumList<int> items;
    items.delimiter = ',';
    items.Parse(itemList);
    for (int i = 0; i < varList.Count(); ++i) {
        VnSNMPVarItem& item = varList.Item(i);
        const int k = items.IndexOf(i);
        if (k < 0) {
            item.access |= VnAccess::Invalid;
            continue;
        }
        item.access &= ~VnAccess::Invalid;
        if (!values)
            continue;
        if (static_cast<std::size_t>(k) >= values->size())
            VnRaise(kVnErrIndexOutOfRange);
        item.value = (*values)[static_cast<std::size_t>(k)];
    }
}

void VnSNMPRequest::RequireRowIndex() const
{
    // A key without a value would address another row (".0" for a number),
    // or the column itself.
    if (!IsTable())
        return;
    const int key = KeyWithoutValue();
    if (key < 0)
        return;
    // Named as the field the user typed into.
    const VnSNMPVarItem& item = varList.Item(key);
    const std::string& name = item.label.empty() ? item.oid : item.label;
    // Refused before any target or PDU is built, so nothing is sent.
    throw VnSetRefused(name + ": " + kVnNoRowIndexText, kVnErrBadKeyCount);
}

void VnSNMPRequest::RequireBindings(const Pdu& pdu) const
{
    // An empty set would be answered with success for writing nothing.
    if (pdu.get_vb_count() > 0)
        return;
    // The fields chosen for the set that hold no value: the user ticked
    // them, and should know which.
    std::string names;
    for (int i = 0; i < varList.Count(); ++i) {
        const VnSNMPVarItem& item = varList.Item(i);
        if (!varList.IsWritable(i) || (IsTable() && static_cast<unsigned>(i) < varList.keyCount)
            || !IsNoValueText(item.value))
            continue;
        names += (names.empty() ? "" : ", ") + (item.label.empty() ? item.oid : item.label);
    }
    // Only writable non-key items without a value are named; when none are, the message appears
    // without names.
    throw VnSetRefused(names.empty() ? std::string(kVnNoValueToSetText) : names + ": " + kVnNoValueToSetText,
                       kVnErrBadDataValue);
}

bool VnSNMPRequest::Set(bool readBack, const std::string& itemList, const VnSNMPValues* values)
{
    // A set that fails before it is sent went out no time at all: the
    // mark of the set before it must not speak for it.
    lastSetResent_ = false;
    if (!keepGoing)
        return false;
    // Whatever throws below, the marks' destructor puts the list back.
    SetMarks marks(varList);
    MarkSetItems(itemList, values);
    for (int i = 0; i < varList.Count(); ++i)
        ApplyItemExpression(i, false);
    RequireRowIndex();
    UTarget user;
    CTarget community;
    SnmpTarget& target = BuildTarget(user, community);
    Pdu pdu;
    BuildPdu(PduMode::Set, pdu);
    RequireBindings(pdu);
    const std::vector<Vb> sent = pdu.vbs();
    const int result = Session().set(pdu, target);
    lastSetResent_ = pdu.was_resent();
    // Restored before the read-back, so that the values read from the reply are not overwritten
    // when marks is destroyed.
    marks.Restore();
    if (pdu.unchecked())
        RaiseMapped(kVnErrBadSyntax, UncheckedReplyText());
    RaiseResult(result);
    if (std::string bad = SetReplyMismatch(sent, pdu.vbs()); !bad.empty())
        RaiseMapped(kVnErrBadSyntax, bad);
    if (!readBack)
        return false;
    // The set's reply is read like a read reply of every readable item, as a read-back.
    switch (ReadResponse(pdu, ReadableItems(), false, true)) {
    case ReadOutcome::Row:
        return IsTable();
    case ReadOutcome::BadReply:
        RaiseMapped(kVnErrBadSyntax, TakeBadReply());
    default:
        return false;
    }
}

void VnSNMPRequest::SetAsync(VnSNMPCompletion completion, bool readBack, const std::string& itemList,
                             const VnSNMPValues* values)
{
    if (!keepGoing)
        return;
    UTarget user;
    CTarget community;
    Pdu pdu;
    SnmpTarget* target = nullptr;
    {
        SetMarks marks(varList);
        MarkSetItems(itemList, values);
        for (int i = 0; i < varList.Count(); ++i)
            ApplyItemExpression(i, false);
        RequireRowIndex();
        target = &BuildTarget(user, community);
        BuildPdu(PduMode::Set, pdu);
        RequireBindings(pdu);
    }
    Send(kPduSet, pdu, *target, std::move(completion), readBack, ReadableItems());
}
