// The request-to-controls binder: status lines, Refresh and Apply in both
// modes against the simulated switch, the refresh-done event, errors and
// stopping a walk.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtPrint.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnMessages.h"
#include "VnSNMPRequest2Controls.h"
#include "VnStatusOutput.h"
#include "test_controls_support.h"

using namespace bindertest;

namespace {

// Records every hook; AddRow keeps the row's values.
class RecordingBinder : public VnSNMPRequest2Controls {
public:
    using VnSNMPRequest2Controls::VnSNMPRequest2Controls;

    // Each hook's name in call order. Tests compare the whole sequence, or count one hook with
    // Count.
    std::vector<std::string> log;
    // One entry per AddRow call, holding every item's value at that moment in list order, so a
    // test can check a row by item index. For example, rows[2] of the five-row walk is "3",
    // "charlie", "enabled", "0001".
    std::vector<std::vector<std::string>> rows;
    // Optional test actions, run after the hook is logged. Tests use them to stop a walk, raise an
    // exception, change a value, or call StopAndWait from inside the binder's own work.
    std::function<void()> onAddRow;
    std::function<void()> onAfterRefresh;
    std::function<void()> onControlsToValues;

    // How often `hook` was logged; 0 when it never ran.
    int Count(const std::string& hook) const
    {
        return static_cast<int>(std::count(log.begin(), log.end(), hook));
    }

protected:
    void BeforeRefresh() override { log.push_back("BeforeRefresh"); }
    void BeforeApply() override { log.push_back("BeforeApply"); }
    // The row is copied before onAddRow runs, so a row whose action throws is still kept. A throw
    // at the second row leaves rows.size() at 2.
    void AddRow() override
    {
        log.push_back("AddRow");
        std::vector<std::string> row;
        for (int i = 0; i < request.varList.Count(); ++i)
            row.push_back(request.varList.Item(i).value);
        rows.push_back(row);
        if (onAddRow)
            onAddRow();
    }
    // Logged before the action runs. One test writes a new name into the item here, before the set
    // is built; another throws here to show that nothing is then sent.
    void ControlsToValues() override
    {
        log.push_back("ControlsToValues");
        if (onControlsToValues)
            onControlsToValues();
    }
    // The action lets a test throw after the last row has been added.
    void AfterRefresh() override
    {
        log.push_back("AfterRefresh");
        if (onAfterRefresh)
            onAfterRefresh();
    }
    void AfterApply() override { log.push_back("AfterApply"); }
};

// Expected status lines are built from the library's own success text rather than a copied
// literal.
std::string Ok()
{
    return VnErrorText(kVnOk);
}

} // namespace

// ---------------------------------------------------------------- status lines

TEST(StatusLine, FillsTemplateByTheFixedOrder)
{
    // why names the rule a case checks; it is streamed into the failure message.
    struct Case {
        const char* why;
        const char* tmpl;
        const char* error;
        const char* caption;
        const char* expected;
    };
    // Each case fixes the time, so only the template rules vary. In one case, "Nothing sent." with
    // caption " Led Status" shows two things: [ERROR]'s following full stop is dropped because the
    // text already ends in one, and the caption takes [VARLIST]'s place after "Request:".
    const Case cases[] = {
        {"empty caption drops the request part", "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
         "(VnSNMP++) Ok!", "", "Get: (VnSNMP++) Ok!. Receive at 10:00:00 AM."},
        {"a caption replaces [VARLIST]", "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
         "(VnSNMP++) Ok!", " Led Status", "Get: (VnSNMP++) Ok! Request: Led Status. Receive at 10:00:00 AM."},
        {"[VARLIST] before [ERROR] stays with an empty caption", "[VARLIST] then [ERROR] at [TIME]", "E", "",
         "[VARLIST] then E at 10:00:00 AM"},
        {"no [ERROR]: [VARLIST] stays", "Request:[VARLIST] at [TIME]", "E", "", "Request:[VARLIST] at 10:00:00 AM"},
        {"an error text holding [TIME] gets the time", "Set: [ERROR]", "at [TIME]", "", "Set: at 10:00:00 AM"},
        {"an error text holding [VARLIST] is not searched again", "[ERROR] Request:[VARLIST].", "[VARLIST]",
         "X", "[VARLIST]. Request:X."},
        {"an error text that runs on ends its sentence before the request part",
         "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].", "timed out! It is read again once it answers",
         " Dates", "Set: timed out! It is read again once it answers. Request: Dates. Receive at 10:00:00 AM."},
        {"one that asks a question keeps it", "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].", "Read again?",
         " Dates", "Set: Read again? Request: Dates. Receive at 10:00:00 AM."},
        {"every occurrence is replaced", "[ERROR]/[ERROR] [TIME][TIME]", "e", "", "e/e 10:00:00 AM10:00:00 AM"},
        {"a text with its own full stop gets no second one", "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
         "Nothing sent.", "", "Set: Nothing sent. Receive at 10:00:00 AM."},
        {"the same in the read's template", "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].", "Row gone.", "",
         "Get: Row gone. Receive at 10:00:00 AM."},
        {"a full stop not right after the placeholder stays", "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
         "Nothing sent.", " Led Status", "Set: Nothing sent. Request: Led Status. Receive at 10:00:00 AM."},
        {"a caption with its own full stop gets no second one", "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
         "e", " Led Status.", "Get: e. Request: Led Status. Receive at 10:00:00 AM."},
        {"an ellipsis stays whole", "[ERROR].", "Reading...", "", "Reading..."},
        {"a template of one's own", "[ERROR]. ([TIME])", "Done.", "", "Done. (10:00:00 AM)"},
    };
    // The time is passed in as a fixed text, so no case depends on the clock.
    for (const Case& c : cases)
        EXPECT_EQ(VnFillStatusTemplate(c.tmpl, c.error, c.caption, "10:00:00 AM"), c.expected) << c.why;
}

TEST(StatusLine, TimeIsTwelveHourClockWithDesignator)
{
    const QString time = QString::fromStdString(VnStatusTime());
    // Hour 01 to 12, minutes and seconds 00 to 59, then a space and a designator with no blanks.
    // "10:00:00 AM" matches; "00:15:00 AM" and "13:00:00 PM" do not.
    static const QRegularExpression shape(R"(^(0[1-9]|1[0-2]):[0-5]\d:[0-5]\d \S+$)");
    EXPECT_TRUE(shape.match(time).hasMatch()) << time.toStdString();
}

TEST(StatusLine, WrittenByTheOutputsClass)
{
    QWidget form;
    // The form is the binder's owner; message boxes raised by the binder are checked against it
    // elsewhere.
    RecordingBinder binder(&form);
    binder.request.varList.caption = " Led Status";

    // A memo gains one line per status. MemoLines gives them with the time shown as T, and the
    // default template writes "Get:".
    QPlainTextEdit memo;
    binder.SetStatusOutput(&memo);
    binder.ShowStatus("first");
    binder.ShowStatus("second");
    ASSERT_EQ(MemoLines(memo).size(), 2u) << "a memo gets one new line per status";
    EXPECT_EQ(MemoLines(memo)[1], "Get: second. Request: Led Status. Receive at T.");

    // A panel of width 100 and one of default width; only the panel handed to the binder is
    // written.
    VnStatusBar bar;
    VnStatusPanel* left = bar.AddPanel(100);
    VnStatusPanel* right = bar.AddPanel();
    left->SetText("left");
    binder.SetStatusOutput(right);
    // From here on, lines start with "Set:" instead of "Get:".
    binder.SetStatusTemplate(kVnStatusSet);
    binder.ShowStatus("panel");
    EXPECT_EQ(WithoutTime(right->Text()), "Set: panel. Request: Led Status. Receive at T.");
    EXPECT_EQ(left->Text(), "left") << "only the named panel changes";
    // With a panel as the output, the bar's own status line stays untouched.
    EXPECT_TRUE(bar.StatusLine().isEmpty());

    binder.SetStatusOutput(&bar);
    binder.ShowStatus("bar");
    EXPECT_EQ(WithoutTime(bar.StatusLine()), "Set: bar. Request: Led Status. Receive at T.");

    QStatusBar plainBar;
    binder.SetStatusOutput(&plainBar);
    binder.ShowStatus("message");
    EXPECT_EQ(WithoutTime(plainBar.currentMessage()), "Set: message. Request: Led Status. Receive at T.");

    // A widget of another class is taken without error and never written to.
    QLineEdit other;
    binder.SetStatusOutput(&other);
    binder.ShowStatus("ignored");
    EXPECT_TRUE(other.text().isEmpty()) << "another class is accepted and ignored";

    {
        // The output is destroyed at the end of this block. The next ShowStatus must not reach it,
        // and StatusOutput then reads back null.
        auto gone = std::make_unique<QPlainTextEdit>();
        binder.SetStatusOutput(gone.get());
    }
    binder.ShowStatus("after the output went");
    EXPECT_EQ(binder.StatusOutput(), nullptr);
}

TEST(StatusLine, ModeScopePutsTheModeBackOnAnException)
{
    // No owner is needed: no message box or output is used here.
    RecordingBinder binder(nullptr);
    try {
        // Inside the scope the mode reads 0; leaving it by an exception puts back the earlier 1.
        VnBinderModeScope scope(binder, VnSNMPRequest2Controls::kModeSync);
        EXPECT_EQ(binder.mode, 0);
        throw VnException("x", 1);
    } catch (const VnException&) {
    }
    EXPECT_EQ(binder.mode, 1);
}

// ---------------------------------------------------------------- against the switch

class ControlsTest : public BinderSwitchTest {
protected:
    void SetUp() override
    {
        // Each test gets a fresh binder on the form. OnRefreshDone appends every result to done,
        // so tests can count the events and read their codes.
        BinderSwitchTest::SetUp();
        binder = std::make_unique<RecordingBinder>(&form);
        binder->OnRefreshDone = [this](VnSNMPRequest2Controls&, const VnSNMPError& result) {
            done.push_back(result);
        };
    }
    void TearDown() override
    {
        // Outstanding replies are waited for before the binder and the simulated switch go away.
        if (binder)
            binder->StopAndWait();
        binder.reset();
        BinderSwitchTest::TearDown();
    }
    // Point the request at the switch's table or scalar group, with the list type each needs.
    void UseTable() { Use(binder->request, kTable, MVT_FMV, 1); }
    void UseScalars() { Use(binder->request, kScalars, SVT_SV, 0); }
    bool WaitIdle(int ms = 10000)
    {
        // Pumps events until the binder is idle. It returns false after `ms`, so a stuck test
        // fails its ASSERT instead of hanging.
        return RunUntil([this] { return !binder->Busy(); }, ms);
    }
    // Pumps events until at least `count` refresh-done events have arrived, or `ms` pass.
    bool WaitDone(std::size_t count = 1, int ms = 10000)
    {
        return RunUntil([&] { return done.size() >= count; }, ms);
    }

    QWidget form;
    QPlainTextEdit memo;
    std::unique_ptr<RecordingBinder> binder;
    std::vector<VnSNMPError> done;
};

TEST_F(ControlsTest, AsyncWalkOfFiveRows)
{
    UseTable();
    binder->SetStatusOutput(&memo);
    // Returns while still busy; the walk goes on from the event loop.
    binder->Refresh();
    EXPECT_TRUE(binder->Busy()) << "an asynchronous refresh returns at once";
    ASSERT_TRUE(WaitDone());
    // One BeforeRefresh, one AddRow for each of the five rows, then AfterRefresh once the walk
    // ends.
    const std::vector<std::string> expected{"BeforeRefresh", "AddRow", "AddRow", "AddRow",
                                            "AddRow", "AddRow", "AfterRefresh"};
    EXPECT_EQ(binder->log, expected);
    EXPECT_FALSE(binder->Busy());
    EXPECT_EQ(MemoLines(memo), std::vector<std::string>{"Get: " + Ok() + ". Receive at T."});
    ASSERT_EQ(binder->rows.size(), 5u);
    EXPECT_EQ(binder->rows[2], (std::vector<std::string>{"3", "charlie", "enabled", "0001"}));
    EXPECT_EQ(done[0].code, 0);
    EXPECT_TRUE(done[0].endOfWalk);
    // Extra event time shows that the walk's end raises no second event.
    RunEvents(100);
    EXPECT_EQ(done.size(), 1u) << "one event per walk";
}

TEST_F(ControlsTest, CaptionAppearsInTheStatusLine)
{
    UseScalars();
    binder->request.varList.caption = " Led Status";
    binder->SetStatusOutput(&memo);
    binder->Refresh();
    ASSERT_TRUE(WaitDone());
    // A scalar group is read as a single row, and the caption fills the request part of the line.
    EXPECT_EQ(binder->Count("AddRow"), 1) << "a scalar group is one row";
    EXPECT_EQ(MemoLines(memo), std::vector<std::string>{"Get: " + Ok() + " Request: Led Status. Receive at T."});
}

TEST_F(ControlsTest, RefreshDoneFiresWithoutStatusOutput)
{
    // Owners that wait for the event must learn of a quiet success too.
    VnMessageBoxCapture boxes;
    UseTable();
    binder->Refresh();
    ASSERT_TRUE(WaitDone());
    EXPECT_EQ(done[0].code, 0);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ControlsTest, StoppedWhileARowIsOnItsWay)
{
    UseTable();
    binder->SetStatusOutput(&memo);
    // The third row's reply is held for 300 ms, so the stop below lands while that request is in
    // flight.
    sim().delay(BINDERTEST_T(1) ".3", 300);
    // After the second row, keepGoing is cleared 50 ms later, during the delayed third step. The
    // reply already on its way is still added; no fourth request goes out.
    binder->onAddRow = [this] {
        if (binder->rows.size() == 2)
            QTimer::singleShot(50, [this] { binder->request.keepGoing = false; });
    };
    binder->Refresh();
    ASSERT_TRUE(WaitDone());
    EXPECT_EQ(binder->rows.size(), 3u) << "the row in flight is still added";
    EXPECT_EQ(binder->log.back(), "AfterRefresh");
    // A stopped walk still reports success with one status line.
    EXPECT_EQ(MemoLines(memo), std::vector<std::string>{"Get: " + Ok() + ". Receive at T."});
    RunEvents(300);
    EXPECT_EQ(binder->rows.size(), 3u) << "no fourth request";
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(ControlsTest, ClosingDuringAWalkWaitsAndFrees)
{
    UseTable();
    binder->SetStatusOutput(&memo);
    // The second row is held for 300 ms; the close below comes 100 ms after Refresh, while that
    // step is pending.
    sim().delay(BINDERTEST_T(1) ".2", 300);
    bool closed = false;
    binder->Refresh();
    // The form's close runs from the event loop while row 2 is delayed.
    QTimer::singleShot(100, [&] {
        // From inside the event loop, StopAndWait returns true once nothing is outstanding, and
        // the binder can then be freed.
        EXPECT_TRUE(binder->Busy());
        EXPECT_TRUE(binder->StopAndWait());
        EXPECT_FALSE(binder->Busy());
        binder.reset();
        closed = true;
    });
    ASSERT_TRUE(RunUntil([&] { return closed; }));
    // The stopped walk still raised exactly one event.
    EXPECT_EQ(done.size(), 1u) << "a stopped walk raises the event";
    RunEvents(200);
}

TEST_F(ControlsTest, DeletedWhileBusyIsNeverCalledBack)
{
    UseTable();
    binder->SetStatusOutput(&memo);
    // The first row is held for 200 ms, and the binder is destroyed before it arrives.
    sim().delay(BINDERTEST_T(1) ".1", 200);
    binder->Refresh();
    binder.reset();
    RunEvents(400);
    EXPECT_TRUE(done.empty());
    // The memo holds only the walk's start text, and done stays empty: the late reply reaches
    // neither the memo nor the event.
    EXPECT_EQ(memo.toPlainText(), "Reading... 0 rows") << "the walk's start, and nothing after the binder went";
}

TEST_F(ControlsTest, WaitingFromInsideAHookDoesNotHang)
{
    UseTable();
    bool waited = true;
    // Called from AddRow, StopAndWait returns false rather than waiting on itself. The walk ends
    // after that first row.
    binder->onAddRow = [&] { waited = binder->StopAndWait(); };
    binder->Refresh();
    ASSERT_TRUE(WaitDone());
    EXPECT_FALSE(waited) << "the binder's own work cannot wait for itself";
    EXPECT_EQ(binder->rows.size(), 1u);
}

TEST_F(ControlsTest, TimeoutWithoutStatusOutputShowsAMessageBox)
{
    VnMessageBoxCapture boxes;
    UseTable();
    // 20 hundredths is 200 ms, with no retry; the dropped request therefore times out quickly.
    binder->request.timeout = 20;
    binder->request.retries = 0;
    sim().drop("1.3.6.1.4.1.88406.997");
    binder->Refresh();
    ASSERT_TRUE(WaitDone());
    EXPECT_FALSE(binder->Busy());
    // With no status output, the error goes to one message box owned by the form. AfterRefresh is
    // skipped because the walk failed.
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(boxes.Texts()[0].toStdString(), VnErrorText(kVnErrTimeout));
    EXPECT_EQ(boxes.Shown()[0].owner, &form);
    EXPECT_EQ(done[0].code, kVnErrTimeout);
    EXPECT_EQ(binder->Count("AfterRefresh"), 0);
}

TEST_F(ControlsTest, AgentErrorGoesToTheStatusLine)
{
    UseTable();
    binder->SetStatusOutput(&memo);
    // The agent answers genErr to the get-next for the second row. The first row is kept, and both
    // the status line and the event carry the text and code -105.
    sim().error(BINDERTEST_T(2) ".2", "genErr", "getnext");
    binder->Refresh();
    ASSERT_TRUE(WaitDone());
    EXPECT_EQ(binder->rows.size(), 1u);
    EXPECT_EQ(MemoLines(memo), std::vector<std::string>{"Get: " + VnErrorText(-105) + ". Receive at T."});
    EXPECT_EQ(done[0].code, -105);
}

TEST_F(ControlsTest, ExceptionsInHooksEndTheWalkAndAreShown)
{
    struct Case {
        const char* why;
        bool inAddRow;
        std::size_t rows;
    };
    const Case cases[] = {
        {"a conversion error in AddRow ends the walk", true, 2},
        {"AfterRefresh after the last row is guarded too", false, 5},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh binder, event list and memo, so counts do not carry over
        // between cases.
        binder = std::make_unique<RecordingBinder>(&form);
        done.clear();
        binder->OnRefreshDone = [this](VnSNMPRequest2Controls&, const VnSNMPError& r) { done.push_back(r); };
        memo.clear();
        UseTable();
        binder->SetStatusOutput(&memo);
        auto raise = [] { throw VnException("bad row", kVnErrBadDataValue); };
        if (c.inAddRow)
            binder->onAddRow = [&] {
                if (binder->rows.size() == 2)
                    raise();
            };
        else
            binder->onAfterRefresh = raise;
        binder->Refresh();
        ASSERT_TRUE(WaitDone()) << c.why;
        RunEvents(100);
        EXPECT_EQ(binder->rows.size(), c.rows) << c.why;
        EXPECT_FALSE(binder->Busy()) << c.why;
        // In both cases the exception's text becomes the one status line, and its help context
        // becomes the event's code.
        EXPECT_EQ(MemoLines(memo), std::vector<std::string>{"Get: bad row. Receive at T."}) << c.why;
        ASSERT_EQ(done.size(), 1u) << c.why;
        EXPECT_EQ(done[0].code, kVnErrBadDataValue) << c.why;
        EXPECT_EQ(binder->Count("AfterRefresh"), c.inAddRow ? 0 : 1) << c.why;
    }
}

TEST_F(ControlsTest, SyncScalarRefresh)
{
    UseScalars();
    binder->mode = VnSNMPRequest2Controls::kModeSync;
    binder->SetStatusOutput(&memo);
    // A synchronous refresh finishes before returning; it never fires the refresh-done event.
    binder->Refresh();
    EXPECT_FALSE(binder->Busy());
    EXPECT_EQ(binder->log, (std::vector<std::string>{"BeforeRefresh", "AddRow", "AfterRefresh"}));
    ASSERT_EQ(binder->rows.size(), 1u);
    EXPECT_EQ(binder->rows[0][kName], "core-switch");
    EXPECT_EQ(binder->rows[0][kState], "enabled");
    EXPECT_EQ(MemoLines(memo), std::vector<std::string>{"Get: " + Ok() + ". Receive at T."});
    EXPECT_TRUE(done.empty()) << "the event belongs to asynchronous refreshes";
}

TEST_F(ControlsTest, StoppedRequestSendsNothingAndSaysSo)
{
    UseScalars();
    binder->SetStatusOutput(&memo);
    // With keepGoing false, no request is sent in either mode.
    binder->request.keepGoing = false;
    const std::string nothing = std::string(kVnNothingSentText);

    binder->mode = VnSNMPRequest2Controls::kModeSync;
    binder->Refresh();
    // A refresh that sends nothing adds no row, so values from an earlier read are not shown again
    // as fresh.
    EXPECT_EQ(binder->Count("AddRow"), 0) << "no stale values are shown as read";
    EXPECT_FALSE(binder->Apply());
    binder->mode = VnSNMPRequest2Controls::kModeAsync;
    binder->Refresh();
    EXPECT_FALSE(binder->Apply());
    EXPECT_FALSE(binder->Busy());
    // Four calls produce three lines: the asynchronous Refresh writes none, while each Apply
    // reports that nothing was sent.
    EXPECT_EQ(MemoLines(memo), (std::vector<std::string>{"Get: " + nothing + ". Receive at T.",
                                                     "Set: " + nothing + ". Receive at T.",
                                                     "Set: " + nothing + ". Receive at T."}));
    RunEvents(100);
    EXPECT_TRUE(SetRecord().empty());
    EXPECT_TRUE(done.empty());
}

TEST_F(ControlsTest, ApplyOnScalarsWritesAndNeverRefreshes)
{
    UseScalars();
    binder->SetStatusOutput(&memo);
    binder->Refresh();
    ASSERT_TRUE(WaitDone());
    binder->log.clear();
    // ControlsToValues runs before the set, so this value is the one written for the name item.
    binder->onControlsToValues = [this] { binder->request.varList.Item(kName).value = "edge-7"; };
    // The set covers the name and state items, with the item list given as "i,j" by position. On
    // scalars the log shows no refresh after it.
    ASSERT_TRUE(binder->Apply(true, true, std::to_string(kName) + "," + std::to_string(kState)));
    ASSERT_TRUE(WaitIdle());
    RunEvents(100);
    EXPECT_EQ(binder->log, (std::vector<std::string>{"BeforeApply", "ControlsToValues", "AfterApply"}));
    EXPECT_EQ(MemoLines(memo).back(), "Set: " + Ok() + ". Receive at T.");
    const auto sets = SetRecord();
    ASSERT_EQ(sets.size(), 1u);
    // One set carrying both bindings at instance .0, in item-list order.
    EXPECT_EQ(sets[0], (std::vector<std::string>{BINDERTEST_S(1) ".0=656467652D37", BINDERTEST_S(2) ".0=3"}));
}

TEST_F(ControlsTest, ApplyOnATableRefreshesOnlyWhenAsked)
{
    UseTable();
    binder->mode = VnSNMPRequest2Controls::kModeSync;
    binder->SetStatusOutput(&memo);
    binder->Refresh();
    memo.clear();
    binder->log.clear();
    // The walk left every item "(NOTDONE)", and a table set needs a usable index value. The row
    // key and new name are therefore filled in by hand.
    binder->request.varList.Item(kRowIndex).value = "5";
    binder->request.varList.Item(kRowName).value = "renamed";
    // Second argument false: ControlsToValues is not called. First argument true: the table is
    // read again after the set, giving a Set line and then a Get line.
    binder->Apply(true, false, std::to_string(kRowName));
    EXPECT_EQ(MemoLines(memo), (std::vector<std::string>{"Set: " + Ok() + ". Receive at T.",
                                                     "Get: " + Ok() + ". Receive at T."}));
    EXPECT_EQ(binder->Count("BeforeRefresh"), 1);
    EXPECT_EQ(binder->Count("ControlsToValues"), 0) << "read controls 0";
    memo.clear();
    // The walk has left every item at "(NOTDONE)" again.
    binder->request.varList.Item(kRowIndex).value = "5";
    binder->request.varList.Item(kRowName).value = "renamed";
    // No read after this set; only its own status line appears. Two sets are on record in all.
    binder->Apply(false, true, std::to_string(kRowName));
    EXPECT_EQ(MemoLines(memo), std::vector<std::string>{"Set: " + Ok() + ". Receive at T."});
    EXPECT_EQ(SetRecord().size(), 2u);
}

TEST_F(ControlsTest, ConversionErrorBeforeASetSendsNothing)
{
    UseScalars();
    binder->onControlsToValues = [] { throw VnException("bad input", kVnErrBadDataValue); };
    try {
        // The exception from ControlsToValues reaches Apply's caller, keeps its help context, and
        // nothing is sent.
        binder->Apply();
        ADD_FAILURE() << "the caller gets the exception";
    } catch (const VnException& e) {
        EXPECT_EQ(e.HelpContext(), kVnErrBadDataValue);
    }
    EXPECT_FALSE(binder->Busy());
    RunEvents(100);
    EXPECT_TRUE(SetRecord().empty());
}

TEST_F(ControlsTest, SetErrorGoesToTheStatusLine)
{
    UseScalars();
    binder->SetStatusOutput(&memo);
    // The agent rejects the name with notWritable. The status line shows the text for -117, and
    // AfterApply is skipped.
    sim().error(BINDERTEST_S(1) ".0", "notWritable", "set");
    ASSERT_TRUE(binder->Apply(true, false, std::to_string(kName)));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(MemoLines(memo), std::vector<std::string>{"Set: " + VnErrorText(-117) + ". Receive at T."});
    EXPECT_EQ(binder->Count("AfterApply"), 0);
}

TEST_F(ControlsTest, RequestThatCannotBeSentIsRaisedToTheCaller)
{
    UseTable();
    // An item type the request cannot build a request for. Refresh raises in both modes and the
    // binder does not stay busy.
    binder->request.varList.itemType = 9;
    for (std::uint8_t mode : {VnSNMPRequest2Controls::kModeSync, VnSNMPRequest2Controls::kModeAsync}) {
        binder->mode = mode;
        EXPECT_THROW(binder->Refresh(), VnException) << int(mode);
        EXPECT_FALSE(binder->Busy()) << int(mode);
    }
}
