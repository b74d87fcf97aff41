#pragma once
// Where the binders write their status lines: a memo (read-only
// QPlainTextEdit, one line appended per status), a status bar (its status
// line, beside its panels) or one panel of a status bar. The kind is
// decided by the widget's class each time a line is written; any other
// widget is accepted and ignored.
#include <QLabel>
#include <QStatusBar>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;
class VnStatusBar;

// A text of a VnStatusBar. The bar gives it its box and the lines it has
// there: the text is drawn broken between words over those lines, and what
// still does not fit is elided at the end of the last. text() is always the
// whole text, and so is the tool tip the bar gives it. Outside a bar it is
// a plain label.
class VnStatusText : public QLabel {
public:
    explicit VnStatusText(QWidget* parent = nullptr) : QLabel(parent) {}
    // The lines drawn in its box, each as it reads (the last elided when
    // the text needs more); empty outside a bar.
    QStringList DrawnLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The bar that lays the text out; null outside one.
    VnStatusBar* Bar() const { return bar_; }

private:
    friend class VnStatusBar;
    VnStatusBar* bar_ = nullptr;
    int lines_ = 1;
};

// One panel of a VnStatusBar.
class VnStatusPanel : public VnStatusText {
public:
    explicit VnStatusPanel(QWidget* parent = nullptr) : VnStatusText(parent) {}
    QString Text() const { return text(); }
    void SetText(const QString& text);
};

// A status bar: panels, then the status line of the binders that write to
// the bar. A form keeps its own texts in panel 0 while a binder reports in
// the line. The line is hidden while it is empty.
//
// While every text fits on one line, they stand side by side: each panel
// at least its width, the line in the width the panels leave. When they do
// not, the text written last has a row of the bar's whole width below the
// others, broken over as many lines as it needs (at most kMaxLines), so
// that the newest outcome is read from its start to its end; the older
// texts keep one line above it, elided at their end. A text whose words
// another text shown says whole (a failure's message that the binder's
// line repeats after "Set: ") is not shown a second time. The bar grows and
// shrinks in height with its lines, never in width; each text's tool tip
// holds it whole.
class VnStatusBar : public QStatusBar {
public:
    static constexpr int kMaxLines = 4;

    explicit VnStatusBar(QWidget* parent = nullptr);

    // Appends a panel before the line, at least `width` wide; width 0
    // lets it share the room the texts leave with the line.
    VnStatusPanel* AddPanel(int width = 0);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Null for an index outside the panels.
    VnStatusPanel* Panel(int i) const;

    // The line a binder writes when the bar is its status output.
    QString StatusLine() const { return line_->text(); }
    void SetStatusLine(const QString& text);

    // Lays the texts out again for the bar's width; runs by itself when a
    // text or the width changes, also for a text set straight on a panel's
    // label.
    void Refit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Output {
        VnStatusText* label = nullptr;
        int minWidth = 0;
        bool stretch = false;  // shares the room the texts leave
        QString seen;          // the text the last fit found
        quint64 written = 0;   // when it came: the newest is the highest
    };

    void Adopt(VnStatusText* label, int minWidth, bool stretch);

    QWidget* body_;
    VnStatusText* line_;
    std::vector<VnStatusPanel*> panels_;
    std::vector<Output> outputs_;  // the panels in order, then the line
    quint64 clock_ = 0;
    bool fitting_ = false;
};

// Writes one line to a status output by its class: a QPlainTextEdit gets it
// appended, a VnStatusBar as its status line (another QStatusBar as its
// message), a VnStatusPanel as its text. A null output or a widget of any
// other class takes nothing.
// A passing line (the progress of a walk) is replaced by the next line
// written, also in a memo, where it takes the place of the last line.
// A memo shows its newest line from its start: at its end, or, when that
// line is taller than the view, with its first line at the top.
enum class VnLineKind { Lasting, Passing };
void VnWriteStatusLine(QWidget* output, const QString& line, VnLineKind kind = VnLineKind::Lasting);
// Appends a line to a memo, shown as VnWriteStatusLine shows it; a passing
// line above it stays.
void VnAppendMemoLine(QPlainTextEdit* memo, const QString& line);
// Whether the output's last line is a passing one: always for an output of
// one line, which any line replaces.
bool VnShowsPassingLine(const QWidget* output);
// Removes a memo's passing last line, so that the line above it is the
// last again; false (and nothing done) for an output of one line, or a
// memo whose last line is not a passing one or has no line above it.
bool VnDropPassingLine(QWidget* output);

// The local time as a status line shows it: "hh:mm:ss" on the 12-hour
// clock, a blank and the locale's morning or afternoon designator.
std::string VnStatusTime();

// Fills a status template: with an empty caption, the text from "[ERROR]"'s
// end through "[VARLIST]" is dropped when "[ERROR]" comes first (the
// built-in " Request:[VARLIST]"), else every "[VARLIST]" becomes the
// caption; then every "[ERROR]" becomes the error text and every "[TIME]"
// the time, in that order. Replaced text is not searched again. A text
// that ends with a full stop takes the place of the template's full stop
// right after its placeholder ("Nothing sent." gives "Nothing sent.
// Receive at", never "sent.."); "Ok!" keeps the template's. With a
// caption, an error text before it that does not end its sentence (".",
// "!" or "?") gets a full stop, so that "Request:" starts one.
std::string VnFillStatusTemplate(std::string_view statusTemplate, std::string_view errorText,
                                 std::string_view caption, std::string_view time);

// Whether a status text ends its sentence (".", "!" or "?"): a text that
// does not gets a full stop before more words follow it.
bool VnEndsSentence(std::string_view text);
