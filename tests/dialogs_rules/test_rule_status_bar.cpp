// What a rule dialog's status bar shows after an Add the switch refuses,
// one whose first try got no answer and one that timed out, the binder
// writing asynchronously: at the form's default size the newest outcome is
// read whole from its start and a refusal is not said twice. The list then
// holds the switch's rules.
#include <memory>

#include "Ethernetinformationruleunit.h"
#include "SimSwitchSecurity.h"
#include "UdpRelay.h"
#include "VnMessages.h"
#include "VnSNMPRequest2Controls.h"
#include "VnStatusBarView.h"
#include "VnTestScreen.h"
#include "rules_test_support.h"

using namespace ruletest;
using dialogtest::WaitIdle;
using statusbarview::ExpectReadWhole;
using statusbarview::SavePicture;

namespace {

const std::string kTable = "1.3.6.1.4.1.88406.12.9.3.1";
const std::string kEntry = kTable + ".1";
const std::string kRowStatus = kEntry + ".15";

// The module's time-out of one try (1 s), a quick question whether the
// switch answers again, and a switch that holds a request far past both.
constexpr int kTimeout = 100;
constexpr int kRereadMs = 200;
constexpr int kHeldMs = 600000;

enum class Fault { Refusal, LostFirstTry, TimeOut };

struct BarCase {
    const char* what;
    Fault fault;
    QString access;         // the new rule is 3.<access>
    QStringList afterSet;   // read whole once the set is answered or given up
    QStringList afterRead;  // and once the form is idle again
    bool ruleCreated;
};

class RuleStatusBar : public RuleSwitchTest {
protected:
    // What a slow switch did with the set it held: the rule, created with
    // createAndGo, stands as active beside the columns it did not send.
    void ApplyHeldSet(const QString& access)
    {
        const std::vector<SimSwitch::SetPdu> sets = sim().sets();
        ASSERT_FALSE(sets.empty());
        const std::string index = ".3." + access.toStdString();
        sim().set(kEntry + ".3" + index, "STRING", "");
        for (int column : {4, 5})
            sim().set(kEntry + "." + std::to_string(column) + index, "OCTETSTR", "000000000000");
        for (int column : {6, 9, 12})
            sim().set(kEntry + "." + std::to_string(column) + index, "INTEGER", "0");
        for (int column : {8, 10, 11, 13})
            sim().set(kEntry + "." + std::to_string(column) + index, "INTEGER", "2");
        sim().set(kEntry + ".7" + index, "OCTETSTR", "0000");
        sim().set(kEntry + ".14" + index, "OCTETSTR", kEmptyPorts);
        for (SimSwitch::Varbind vb : sets.front().varbinds) {
            if (vb.oid.rfind(kRowStatus + ".", 0) == 0 && vb.value == "4")
                vb.value = "1";
            sim().set(vb.oid, vb.type, vb.value);
        }
    }
};

TEST_F(RuleStatusBar, TheNewestOutcomeIsReadWholeAndARefusalOnce)
{
    RecordProperty("dpi", VnTestScreenDpi());
    const QString refused = "Set: (SNMP) Cannot create/set variable, Inconsistent Value!";
    const QString timedOut = "Set: " + QString::fromStdString(VnErrorText(kVnErrTimeout)) + kVnSetMayBeDoneTableText;
    const QString ok = "Get: " + QString::fromStdString(VnErrorText(kVnOk));
    const std::vector<BarCase> cases = {
        {"a plain refusal", Fault::Refusal, "3", {refused}, {refused}, false},
        {"a refusal after a first try without answer", Fault::LostFirstTry, "4",
         {refused + kVnFirstTryMayBeDoneTableText}, {refused + kVnFirstTryMayBeDoneTableText, ok}, true},
        {"a time-out, then the list read again", Fault::TimeOut, "5", {timedOut}, {timedOut, ok}, true},
    };
    int shot = 0;
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.what);
        ++shot;
        sim().clearFaults();
        auto form = Open<TEthernetInformationRuleForm>();
        VnSNMPRequest2Edits& binder = *form->Request;
        QStringList rules = Keys(*form);
        std::unique_ptr<UdpRelay> relay;
        binder.rereadIntervalMs = kRereadMs;
        switch (c.fault) {
        case Fault::Refusal:
            sim().error(kRowStatus, "inconsistentValue", "set");
            break;
        case Fault::LostFirstTry:
            // Over SNMPv3 only the answer to the copy is heard: the rule the
            // first try created refuses it.
            relay = std::make_unique<UdpRelay>(port());
            ASSERT_NE(relay->port(), 0);
            binder.request.device.port = relay->port();
            binder.request.security = simswitch::Md5DesSecurity();
            binder.request.timeout = kTimeout;
            binder.request.retries = 4;
            binder.Refresh();
            ASSERT_TRUE(WaitIdle(*form));
            relay->HoldRequests(2);
            break;
        case Fault::TimeOut:
            binder.request.timeout = kTimeout;
            sim().delay(kTable, kHeldMs);
            break;
        }
        sim().clearSets();

        Edit(*form, "MaskIDEdit")->setText("3");
        Edit(*form, "AccessEdit")->setText(c.access);
        form->AddButtonClick();
        ASSERT_TRUE(RunUntil([&] { return StatusLine(*form).startsWith("Set: "); }));
        ExpectReadWhole(*form, *form->StatusBar1, c.afterSet, "(SNMP");
        SavePicture(*form, QString("rule_status_bar_%1_set").arg(shot));
        if (c.fault == Fault::TimeOut) {
            ApplyHeldSet(c.access);
            sim().delay(kTable, 0);
        }
        ASSERT_TRUE(RunUntil([&] { return !binder.RereadPending() && !form->AnyBinderBusy(); }));
        ExpectReadWhole(*form, *form->StatusBar1, c.afterRead, "(SNMP");
        SavePicture(*form, QString("rule_status_bar_%1_read").arg(shot));

        // The Add, and for a try without answer its copy: the same set.
        const std::vector<std::vector<std::string>> sets = SetRecord();
        ASSERT_EQ(sets.size(), c.fault == Fault::Refusal ? 1u : 2u);
        for (const std::vector<std::string>& set : sets)
            EXPECT_EQ(set, std::vector<std::string>{kRowStatus + ".3." + c.access.toStdString() + "=4"});
        EXPECT_EQ(sim().sets().front().status, c.fault == Fault::LostFirstTry ? "applied" : "received");

        if (c.ruleCreated)
            rules << "3." + c.access;
        EXPECT_EQ(Keys(*form), rules);
        EXPECT_EQ(form->StatusBar1->findChild<QLabel*>("StatusLine")->toolTip(), StatusLine(*form))
            << "the whole line in its tool tip";
    }
}

}  // namespace
