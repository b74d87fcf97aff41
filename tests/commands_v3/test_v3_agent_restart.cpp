// An SNMPv3 agent restarted between two requests of the module, as a real
// switch is: its state kept, so its boot counter goes up, or deleted (the
// switch reset to its defaults, or replaced by a unit with the same engine
// ID), so it counts from 1 again with its clock back at 0. It answers the
// first request after the restart with a notInTimeWindows Report; the
// module must then learn its boots and time again and go through, never
// call it silent, and never say that a set it turned away unseen may have
// been carried out. Against a stock snmpd with a fixed engine ID.
#include <gtest/gtest.h>

#include "StockSnmpd.h"
#include "VnSNMPRequest2Controls.h"
#include "test_v3_support.h"

using namespace commandtest;
using namespace layer2test;
using namespace v3test;

namespace {

enum class Request { Read, AddNew, EditRefused };

struct RestartCase {
    const char* name;
    bool keepState;
    Request request;
    const char* why;
};

const RestartCase kCases[] = {
    {"KeptRead", true, Request::Read, "boots up: Net-SNMP takes the Report and reads again"},
    {"KeptAddNew", true, Request::AddNew, "the set turned away by the Report is sent again, once"},
    {"KeptEditRefused", true, Request::EditRefused,
     "a refusal after the Report is the agent's plain answer: the first try was answered, not lost"},
    {"DeletedRead", false, Request::Read, "boots back to 1: its Report is the agent's answer, not a stale message to drop"},
    {"DeletedAddNew", false, Request::AddNew, "the set the Report turned away goes again and is not said to be perhaps carried out"},
    {"DeletedEditRefused", false, Request::EditRefused, "the refusal reaches the module as the agent's plain answer"},
};

// A view the agent's configuration holds at every start, whose type the
// user may not write: a set of it is refused (noAccess).
constexpr const char* kListedView = "listed";
constexpr const char* kListedSubtree = "1.3.6.1.2.1";

class AgentRestartTest : public V3CommandTest, public ::testing::WithParamInterface<RestartCase> {
protected:
    void SetUp() override
    {
        if (!StockSnmpd::Installed())
            GTEST_SKIP() << "no snmpd";
        V3CommandTest::SetUp();
        // Its boot counter at 2 before the module first asks: deleting its
        // state then sets it back.
        ASSERT_TRUE(agent_.Start()) << agent_.Said().toStdString();
        ASSERT_TRUE(agent_.Restart(true)) << agent_.Said().toStdString();
        VnDefaultDevice.port = agent_.port();
        UseStockV3User();
    }

    void TearDown() override
    {
        agent_.Stop();
        VnDefaultSecurity = {};
        V3CommandTest::TearDown();
    }

    // An engine ID of the case's own: Net-SNMP keeps what it learnt of an
    // engine for the whole process.
    static QByteArray Config()
    {
        return QByteArray(kStockV3UserLines) + "engineID rq-" + GetParam().name + "\n" + "view " + kListedView
               + " included ." + kListedSubtree + "\n"
               + "view writable included .1\n"
                 "view writable excluded .1.3.6.1.6.3.16.1.5.2.1.4.6.108.105.115.116.101.100\n"
                 "access g_admin \"\" usm priv exact all writable none\n";
    }

    StockSnmpd agent_{Config()};
};

QTreeWidgetItem* ListedRow(const QTreeWidget& view, const QString& name, const QString& subtree)
{
    for (int r = 0; r < view.topLevelItemCount(); ++r) {
        if (view.topLevelItem(r)->text(0) == name && view.topLevelItem(r)->text(1) == subtree)
            return view.topLevelItem(r);
    }
    return nullptr;
}

bool Listed(const QTreeWidget& view, const QString& name, const QString& subtree)
{
    return ListedRow(view, name, subtree) != nullptr;
}

TEST_P(AgentRestartTest, TheFirstRequestAfterTheRestartGoesThroughOrIsRefusedAsTheAgentSaid)
{
    const RestartCase& c = GetParam();
    SCOPED_TRACE(c.why);
    EXPECT_TRUE(WithEditor(Main(), "ViewMIBTreeFamilyTable1Click", [&](TConfigForm& form, TSNMPEditorPanel& panel) {
        auto* table = qobject_cast<TSNMPListViewPanel*>(&panel);
        ASSERT_TRUE(table && form.ActiveRequest());
        VnSNMPRequest2Edits& binder = *form.ActiveRequest();
        ASSERT_TRUE(StatusText(panel).startsWith("Get: (VnSNMP++) Ok!")) << StatusText(panel).toStdString();
        ASSERT_TRUE(Listed(ListOf(form), kListedView, kListedSubtree));

        ASSERT_TRUE(agent_.Restart(c.keepState)) << agent_.Said().toStdString();

        const char* added = "restarted";
        QTreeWidget& view = ListOf(form);
        switch (c.request) {
        case Request::Read:
            table->CtrlBtnPanel->RefreshBtn->click();
            break;
        case Request::AddNew:
            WithModalOver(&form, [&] { table->CtrlBtnPanel->AddBtn->click(); }, [&](QDialog* add) {
                Fill(*table, 0, added);
                Fill(*table, 1, kListedSubtree);
                Fill(*table, 2, "included");
                ClickSet(*add);
                if (add->isVisible())
                    add->reject();
            });
            break;
        case Request::EditRefused:
            view.setCurrentItem(ListedRow(view, kListedView, kListedSubtree));
            WithModalOver(&form, [&] { table->CtrlBtnPanel->EditBtn->click(); }, [&](QDialog* edit) {
                SetOneRow(*table, *edit, 2, "excluded");
                if (edit->isVisible())
                    edit->reject();
            });
            break;
        }
        ASSERT_TRUE(RunUntil([&] { return !binder.Busy() && !binder.RereadPending(); }));

        const QString all = StatusText(panel);
        EXPECT_FALSE(all.contains("timed out")) << all.toStdString();
        EXPECT_FALSE(all.contains("may have been carried out")) << all.toStdString();
        EXPECT_FALSE(all.contains("may still have carried")) << all.toStdString();
        const QString last = QString::fromStdString(LastStatusLine(panel));
        const QStringList sets = all.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^Set: "));
        switch (c.request) {
        case Request::Read:
            EXPECT_TRUE(last.startsWith("Get: (VnSNMP++) Ok!")) << last.toStdString();
            break;
        case Request::AddNew:
            ASSERT_FALSE(sets.isEmpty()) << all.toStdString();
            EXPECT_TRUE(sets.back().startsWith("Set: (VnSNMP++) Ok!")) << sets.back().toStdString();
            EXPECT_TRUE(Listed(view, added, kListedSubtree)) << "the view the agent now holds";
            break;
        case Request::EditRefused:
            ASSERT_FALSE(sets.isEmpty()) << all.toStdString();
            EXPECT_TRUE(sets.back().startsWith("Set: (SNMP) ")) << sets.back().toStdString();
            EXPECT_FALSE(sets.back().contains("may")) << sets.back().toStdString();
            break;
        }
        EXPECT_TRUE(Listed(view, kListedView, kListedSubtree)) << "the list shows the agent's views";
    }));
    EXPECT_TRUE(Boxes().Texts().isEmpty()) << Boxes().Texts().join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Restarts, AgentRestartTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
