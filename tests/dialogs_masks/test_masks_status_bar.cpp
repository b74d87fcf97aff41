// What the mask dialog's status bar shows after an Add the switch refuses,
// one whose first try got no answer and one that timed out: at the form's
// default size the newest outcome is read whole from its start, the
// exception's panel and the binder's line do not cut each other, and a
// refusal is not said twice. The list then holds the switch's rows.
#include <algorithm>
#include <memory>

#include "Ethernetmaskinformationformunit.h"
#include "SimSwitchSecurity.h"
#include "UdpRelay.h"
#include "VnMessages.h"
#include "VnSNMPRequest2Controls.h"
#include "VnStatusBarView.h"
#include "VnTestScreen.h"
#include "mask_test_support.h"

using namespace masktest;
using statusbarview::ExpectReadWhole;
using statusbarview::SavePicture;

namespace {

const std::string kTable = std::string(kPort) + "1";
const std::string kEntry = kTable + ".1.";
const std::string kRowStatus = kEntry + "8";

// The module's time-out of one try (1 s), a quick question whether the
// switch answers again, and a switch that holds a request far past both.
constexpr int kTimeout = 100;
constexpr int kRereadMs = 200;
constexpr int kHeldMs = 600000;

QString Ok()
{
    return "Get: " + QString::fromStdString(VnErrorText(kVnOk));
}

enum class Fault { Refusal, LostFirstTry, TimeOut };

struct BarCase {
    const char* what;
    Fault fault;
    QString id;
    QStringList afterSet;   // read whole once the Add has returned
    QStringList afterRead;  // and once the form is idle again
    bool rowCreated;
};

class MaskStatusBar : public MaskSwitchTest {
protected:
    // What a slow switch did with the set it held: the row, created with
    // createAndGo, stands as active beside the columns it did not send.
    void ApplyHeldSet(const std::string& id)
    {
        const std::vector<SimSwitch::SetPdu> sets = sim().sets();
        ASSERT_FALSE(sets.empty());
        sim().set(kEntry + "1." + id, "INTEGER", id);
        for (const char* column : {"2.", "6.", "7."})
            sim().set(kEntry + column + id, "INTEGER", "2");
        sim().set(kEntry + "3." + id, "INTEGER", "1");
        for (const char* column : {"4.", "5."})
            sim().set(kEntry + column + id, "OCTETSTR", "000000000000");
        for (SimSwitch::Varbind vb : sets.front().varbinds) {
            if (vb.oid.rfind(kRowStatus + ".", 0) == 0 && vb.value == "4")
                vb.value = "1";
            sim().set(vb.oid, vb.type, vb.value);
        }
    }

};

TEST_F(MaskStatusBar, TheNewestOutcomeIsReadWholeAndARefusalOnce)
{
    RecordProperty("dpi", VnTestScreenDpi());
    const QString refused = "(SNMP) Cannot create/set variable, Inconsistent Value!";
    const QString timedOut = "Set: " + QString::fromStdString(VnErrorText(kVnErrTimeout)) + kVnSetMayBeDoneTableText;
    const std::vector<BarCase> cases = {
        {"a plain refusal", Fault::Refusal, "3", {"Set: " + refused}, {"Set: " + refused}, false},
        {"a refusal after a first try without answer", Fault::LostFirstTry, "4",
         {"Set: " + refused + kVnFirstTryMayBeDoneTableText},
         {"Set: " + refused + kVnFirstTryMayBeDoneTableText, Ok()}, true},
        {"a time-out, then the list read again", Fault::TimeOut, "5", {timedOut}, {timedOut, Ok()}, true},
    };
    int shot = 0;
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.what);
        ++shot;
        sim().clearFaults();
        auto form = Open<TEthernetMaskInformationForm>();
        VnSNMPRequest2Edits& binder = *form->Binder;
        QStringList rows = Ids(*form);
        std::unique_ptr<UdpRelay> relay;
        binder.rereadIntervalMs = kRereadMs;
        switch (c.fault) {
        case Fault::Refusal:
            sim().error(kRowStatus, "inconsistentValue", "set");
            break;
        case Fault::LostFirstTry:
            // Over SNMPv3 only the answer to the copy is heard: the row the
            // first try created refuses it.
            relay = std::make_unique<UdpRelay>(port());
            ASSERT_NE(relay->port(), 0);
            binder.request.device.port = relay->port();
            binder.request.security = simswitch::Md5DesSecurity();
            binder.request.timeout = kTimeout;
            binder.request.retries = 4;
            binder.Refresh();
            sim().clearSets();
            relay->HoldRequests(2);
            break;
        case Fault::TimeOut:
            binder.request.timeout = kTimeout;
            sim().delay(kTable, kHeldMs);
            break;
        }

        form->IdField()->setText(c.id);
        form->RowStatusField()->setCurrentIndex(1);
        form->AddButton()->click();  // blocking: the set has ended

        // The Add, and for a try without answer its copy: the same set.
        const std::vector<std::vector<std::string>> sets = Sets(kEntry);
        ASSERT_EQ(sets.size(), c.fault == Fault::Refusal ? 1u : 2u);
        for (const std::vector<std::string>& set : sets) {
            EXPECT_EQ(set, sets.front());
            EXPECT_NE(std::find(set.begin(), set.end(), "8." + c.id.toStdString() + "=4"), set.end())
                << "created with createAndGo";
        }
        EXPECT_EQ(sim().sets().front().status, c.fault == Fault::LostFirstTry ? "applied" : "received");
        EXPECT_FALSE(Panel0(*form).isEmpty()) << "the exception's message stays in panel 0";

        ExpectReadWhole(*form, *form->StatusBar1, c.afterSet, "(SNMP");
        SavePicture(*form, QString("mask_status_bar_%1_set").arg(shot));
        if (c.fault == Fault::TimeOut) {
            ApplyHeldSet(c.id.toStdString());
            sim().delay(kTable, 0);
        }
        ASSERT_TRUE(RunUntil([&] { return !binder.RereadPending() && !binder.Busy(); }));
        ExpectReadWhole(*form, *form->StatusBar1, c.afterRead, "(SNMP");
        SavePicture(*form, QString("mask_status_bar_%1_read").arg(shot));

        if (c.rowCreated)
            rows << c.id;
        EXPECT_EQ(Ids(*form), rows);
        EXPECT_EQ(form->StatusBar1->findChild<QLabel*>("StatusLine")->toolTip(), form->StatusBar1->StatusLine())
            << "the whole line in its tool tip";
        EXPECT_TRUE(Boxes().Texts().isEmpty()) << Boxes().Texts().join("|").toStdString();
        Boxes().Clear();
        sim().clearSets();
    }
}

}  // namespace
