#include "VnStatusOutput.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Between texts side by side, as a status bar spaces its widgets, and
// between the rows of texts that do not fit side by side.
constexpr int kGap = 6;
constexpr int kRowGap = 2;

// The room a framed label keeps between its frame and its words, as QLabel
// keeps it.
int Indent(const QLabel& label)
{
    if (label.indent() >= 0)
        return label.indent();
    return label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

// The width for the words in a label `width` wide.
int WordWidth(const QLabel& label, int width)
{
    const QMargins margins = label.contentsMargins();
    return width - 2 * (label.frameWidth() + Indent(label)) - margins.left() - margins.right();
}

// The height of `lines` lines of the label's words.
int TextHeight(const QLabel& label, int lines)
{
    const QFontMetrics metrics(label.font(), const_cast<QLabel*>(&label));
    return metrics.height() + std::max(0, lines - 1) * metrics.lineSpacing();
}

// How many lines of words a label `height` high holds (at least one).
int LinesIn(const QLabel& label, int height)
{
    const QFontMetrics metrics(label.font(), const_cast<QLabel*>(&label));
    const int words = height - 2 * label.frameWidth();
    return 1 + std::max(0, words - metrics.height()) / std::max(1, metrics.lineSpacing());
}

// Lines of `layout` `width` wide, broken between words where a word
// allows it; 0 for one line whatever its width.
void LayOut(QTextLayout& layout, int width)
{
    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (width > 0)
            line.setLineWidth(width);
    }
    layout.endLayout();
}

// A text as a layout breaks it: at a line feed too.
QString WithBreaks(QString text)
{
    return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

// The lines of `text` in `width` pixels of the label's font, broken
// between words where a word allows it; at most `maxLines`, the last then
// elided at its end when more would follow.
QStringList Wrap(const QLabel& label, const QString& whole, int width, int maxLines)
{
    const QString text = WithBreaks(whole);
    QStringList lines;
    if (text.isEmpty() || maxLines < 1)
        return lines;
    width = std::max(width, 1);
    QTextLayout layout(text, label.font(), const_cast<QLabel*>(&label));
    LayOut(layout, width);
    const int count = layout.lineCount();
    for (int i = 0; i < count && i < maxLines; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (i + 1 == maxLines && count > maxLines) {
            const QString rest = text.mid(line.textStart()).replace(QChar::LineSeparator, QLatin1Char(' '));
            lines << QFontMetrics(label.font(), const_cast<QLabel*>(&label)).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        QString words = text.mid(line.textStart(), line.textLength());
        words.remove(QChar::LineSeparator);
        lines << words;
    }
    return lines;
}

// The width of a label that shows `text` on one line.
int OneLineWidth(const QLabel& label, const QString& text)
{
    int words = 0;
    if (!text.isEmpty()) {
        QTextLayout layout(WithBreaks(text), label.font(), const_cast<QLabel*>(&label));
        LayOut(layout, 0);
        for (int i = 0; i < layout.lineCount(); ++i)
            words = std::max(words, static_cast<int>(std::ceil(layout.lineAt(i).naturalTextWidth())));
    }
    return words + label.width() - WordWidth(label, label.width());
}

// Whether `part` says nothing `whole` does not: `whole` holds it as words
// of its own (not inside a word, not a lone word that may come up by
// chance, such as "Ok").
bool SaysTheSame(const QString& part, const QString& whole)
{
    const QString words = part.trimmed();
    if (!words.contains(QLatin1Char(' ')) || words.size() > whole.size())
        return false;
    const auto edge = [&](qsizetype at) { return at < 0 || at >= whole.size() || !whole.at(at).isLetterOrNumber(); };
    for (qsizetype at = whole.indexOf(words); at >= 0; at = whole.indexOf(words, at + 1)) {
        if (edge(at - 1) && edge(at + words.size()))
            return true;
    }
    return false;
}

// Widths of texts in one row `width` wide: each its one-line width while
// they fit, else an even share, a text that needs less leaving the rest
// to the others.
std::vector<int> ShareRow(const std::vector<std::size_t>& texts, const std::vector<int>& natural, int width)
{
    const int count = static_cast<int>(texts.size());
    int room = width - kGap * (count - 1);
    std::vector<int> widths(texts.size(), 0);
    std::vector<bool> settled(texts.size(), false);
    for (int left = count; left > 0;) {
        const int share = std::max(0, room / left);
        bool settledOne = false;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            if (!settled[k] && natural[texts[k]] <= share) {
                widths[k] = natural[texts[k]];
                settled[k] = true;
                room -= widths[k];
                --left;
                settledOne = true;
            }
        }
        if (settledOne)
            continue;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            if (!settled[k])
                widths[k] = share;
        }
        break;
    }
    return widths;
}

// Where a memo keeps the text of its passing line: known by its text, a
// line someone else appended after it stays.
constexpr const char* kPassing = "vnPassingLine";

void RemoveLastLine(QPlainTextEdit* memo)
{
    QTextCursor last(memo->document()->lastBlock());
    last.select(QTextCursor::BlockUnderCursor);
    last.removeSelectedText();
}

// The memo at its end, unless its newest line is taller than the view:
// then that line from its start, so that a long message is read from its
// first words, not from its last.
void ShowNewestLine(QPlainTextEdit* memo)
{
    memo->moveCursor(QTextCursor::End);
    memo->ensureCursorVisible();
    memo->setTextCursor(QTextCursor(memo->document()->lastBlock()));
    memo->ensureCursorVisible();
}

// Every `placeholder` of `line` becomes `value`; a value
// that ends its sentence itself takes the place of the template's own
// full stop after the placeholder. Inserted text is not searched again.
void Fill(std::string& line, std::string_view placeholder, std::string_view value)
{
    for (std::size_t at = line.find(placeholder); at != std::string::npos; at = line.find(placeholder, at)) {
        std::size_t length = placeholder.size();
        if (!value.empty() && value.back() == '.' && line.compare(at + length, 1, ".") == 0)
            ++length;
        line.replace(at, length, value);
        at += value.size();
    }
}

}  // namespace

void VnStatusPanel::SetText(const QString& text)
{
    setText(text);
    if (VnStatusBar* bar = Bar())
        bar->Refit();
}

QStringList VnStatusText::DrawnLines() const
{
    if (!bar_ || width() <= 0)
        return {};
    return Wrap(*this, text(), WordWidth(*this, width()), std::min(lines_, LinesIn(*this, height())));
}

void VnStatusText::paintEvent(QPaintEvent* event)
{
    if (!bar_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QStringList lines = DrawnLines();
    if (lines.isEmpty())
        return;
    const QFontMetrics metrics(font(), this);
    const QRect box = contentsRect().adjusted(Indent(*this), 0, -Indent(*this), 0);
    const int block = TextHeight(*this, static_cast<int>(lines.size()));
    QRect row(box.left(), box.top() + std::max(0, (box.height() - block) / 2), box.width(), metrics.height());
    painter.setClipRect(contentsRect());
    for (const QString& line : lines) {
        style()->drawItemText(&painter, row, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(), line,
                              foregroundRole());
        row.translate(0, metrics.lineSpacing());
    }
}

VnStatusBar::VnStatusBar(QWidget* parent) : QStatusBar(parent), body_(new QWidget(this)), line_(new VnStatusText(body_))
{
    setSizeGripEnabled(false);
    // The texts are laid out by the bar itself: side by side, or in rows
    // when they do not fit.
    body_->setObjectName("StatusTexts");
    body_->installEventFilter(this);
    addWidget(body_, 1);
    line_->setObjectName("StatusLine");
    line_->hide();
    Adopt(line_, line_->fontMetrics().averageCharWidth() * 16, true);
}

void VnStatusBar::Adopt(VnStatusText* label, int minWidth, bool stretch)
{
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    label->bar_ = this;
    Output output;
    output.label = label;
    output.minWidth = minWidth;
    output.stretch = stretch;
    // Panels stand before the line.
    outputs_.insert(outputs_.empty() ? outputs_.end() : outputs_.end() - 1, output);
    Refit();
}

VnStatusPanel* VnStatusBar::AddPanel(int width)
{
    auto* panel = new VnStatusPanel(body_);
    panels_.push_back(panel);
    // The width is a minimum: a longer text widens the panel while the bar
    // has room, and never widens the form.
    Adopt(panel, std::max(width, 0), width <= 0);
    panel->show();
    return panel;
}

VnStatusPanel* VnStatusBar::Panel(int i) const
{
    if (i < 0 || i >= PanelCount())
        return nullptr;
    return panels_[static_cast<std::size_t>(i)];
}

void VnStatusBar::SetStatusLine(const QString& text)
{
    line_->setText(text);
    line_->setToolTip(text);
    line_->setVisible(!text.isEmpty());
    Refit();
}

bool VnStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == body_) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::LayoutRequest:
            Refit();
            break;
        default:
            break;
        }
    }
    return QStatusBar::eventFilter(watched, event);
}

void VnStatusBar::Refit()
{
    // Moving and showing the texts calls back here.
    if (fitting_)
        return;
    fitting_ = true;
    for (Output& output : outputs_) {
        const QString text = output.label->text();
        if (text == output.seen)
            continue;
        output.seen = text;
        output.written = ++clock_;
        if (output.label != line_)
            output.label->setToolTip(text);
    }

    const std::size_t count = outputs_.size();
    // Which texts are shown: a hidden panel or an empty line is not, nor a
    // text whose words a newer one, or a longer one, says whole.
    std::vector<bool> shown(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const Output& output = outputs_[i];
        shown[i] = output.label == line_ ? !output.seen.isEmpty() : !output.label->isHidden();
        for (std::size_t j = 0; j < count && shown[i]; ++j) {
            const Output& other = outputs_[j];
            if (j != i && other.label->isVisibleTo(this) && SaysTheSame(output.seen, other.seen) &&
                (output.seen != other.seen || output.written < other.written))
                shown[i] = false;
        }
    }

    const int width = body_->width();
    std::vector<QRect> rects(count);
    std::vector<int> lines(count, 1);
    int oneLine = TextHeight(*line_, 1) + 2 * line_->frameWidth();
    std::vector<int> natural(count, 0);
    int sideBySide = 0;
    int shownCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!shown[i])
            continue;
        const Output& output = outputs_[i];
        oneLine = std::max(oneLine, TextHeight(*output.label, 1) + 2 * output.label->frameWidth());
        natural[i] = std::max(output.minWidth, OneLineWidth(*output.label, output.seen));
        sideBySide += natural[i] + (shownCount++ > 0 ? kGap : 0);
    }

    int height = oneLine;
    // Before the bar is first shown its width is not yet its own.
    if (sideBySide <= width || !body_->isVisible()) {
        std::vector<std::size_t> stretching;
        for (std::size_t i = 0; i < count; ++i) {
            if (shown[i] && outputs_[i].stretch)
                stretching.push_back(i);
        }
        int room = std::max(0, width - sideBySide);
        int x = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (!shown[i])
                continue;
            int w = natural[i];
            if (!stretching.empty() && outputs_[i].stretch) {
                const int share = room / static_cast<int>(stretching.size());
                w += i == stretching.back() ? room - share * (static_cast<int>(stretching.size()) - 1) : share;
            }
            rects[i] = QRect(x, 0, w, oneLine);
            x += w + kGap;
        }
    } else {
        // The newest text gets the whole width below the older ones.
        std::size_t newest = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (shown[i] && !outputs_[i].seen.isEmpty() &&
                (newest == count || outputs_[i].written > outputs_[newest].written))
                newest = i;
        }
        std::vector<std::size_t> older;
        for (std::size_t i = 0; i < count; ++i) {
            if (shown[i] && i != newest && !outputs_[i].seen.isEmpty())
                older.push_back(i);
        }
        int y = 0;
        if (!older.empty()) {
            const std::vector<int> widths = ShareRow(older, natural, width);
            int x = 0;
            for (std::size_t k = 0; k < older.size(); ++k) {
                rects[older[k]] = QRect(x, 0, widths[k], oneLine);
                x += widths[k] + kGap;
            }
            y = oneLine + kRowGap;
        }
        if (newest < count) {
            VnStatusText& label = *outputs_[newest].label;
            lines[newest] = std::clamp(
                static_cast<int>(Wrap(label, outputs_[newest].seen, WordWidth(label, width), kMaxLines).size()), 1,
                kMaxLines);
            const int rowHeight = TextHeight(label, lines[newest]) + 2 * label.frameWidth();
            rects[newest] = QRect(0, y, width, rowHeight);
            y += rowHeight;
        }
        height = std::max(oneLine, y);
    }

    for (std::size_t i = 0; i < count; ++i) {
        VnStatusText* label = outputs_[i].label;
        label->lines_ = lines[i];
        // A text not shown keeps its place in the bar at no size: a text set
        // straight on its label still asks the bar for a new fit.
        label->setGeometry(rects[i]);
        label->update();
    }
    int minimumWidth = 0;
    for (const Output& output : outputs_)
        minimumWidth += output.minWidth;
    minimumWidth += kGap * static_cast<int>(count - 1);
    if (body_->minimumSize() != QSize(minimumWidth, height))
        body_->setMinimumSize(minimumWidth, height);
    fitting_ = false;
}

void VnWriteStatusLine(QWidget* output, const QString& line, VnLineKind kind)
{
    if (!output)
        return;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(output)) {
        const QString passing = memo->property(kPassing).toString();
        memo->setProperty(kPassing, kind == VnLineKind::Passing ? line : QString());
        QTextDocument* document = memo->document();
        if (passing.isEmpty() || document->lastBlock().text() != passing) {
            memo->appendPlainText(line);
        } else if (document->blockCount() == 1) {
            memo->setPlainText(line);
        } else {
            RemoveLastLine(memo);
            memo->appendPlainText(line);
        }
        ShowNewestLine(memo);
        return;
    }
    if (auto* bar = dynamic_cast<VnStatusBar*>(output)) {
        bar->SetStatusLine(line);
        return;
    }
    if (auto* bar = qobject_cast<QStatusBar*>(output)) {
        bar->showMessage(line);
        return;
    }
    if (auto* panel = dynamic_cast<VnStatusPanel*>(output))
        panel->SetText(line);
}

void VnAppendMemoLine(QPlainTextEdit* memo, const QString& line)
{
    memo->appendPlainText(line);
    ShowNewestLine(memo);
}

bool VnDropPassingLine(QWidget* output)
{
    auto* memo = qobject_cast<QPlainTextEdit*>(output);
    if (!memo || !VnShowsPassingLine(memo) || memo->document()->blockCount() < 2)
        return false;
    memo->setProperty(kPassing, QString());
    RemoveLastLine(memo);
    ShowNewestLine(memo);
    return true;
}

bool VnShowsPassingLine(const QWidget* output)
{
    const auto* memo = qobject_cast<const QPlainTextEdit*>(output);
    if (!memo)
        return output != nullptr;
    const QString passing = memo->property(kPassing).toString();
    return !passing.isEmpty() && memo->document()->lastBlock().text() == passing;
}

std::string VnStatusTime()
{
    const QTime now = QTime::currentTime();
    const int hour12 = now.hour() % 12 == 0 ? 12 : now.hour() % 12;
    const QLocale locale;
    const QString designator = now.hour() < 12 ? locale.amText() : locale.pmText();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", hour12, now.minute(), now.second());
    return std::string(clock) + ' ' + designator.toStdString();
}

bool VnEndsSentence(std::string_view text)
{
    return !text.empty() && std::string_view(".!?").find(text.back()) != std::string_view::npos;
}

std::string VnFillStatusTemplate(std::string_view statusTemplate, std::string_view errorText,
                                 std::string_view caption, std::string_view time)
{
    static constexpr std::string_view kError = "[ERROR]";
    static constexpr std::string_view kVarList = "[VARLIST]";
    std::string line(statusTemplate);
    std::string error(errorText);
    const std::size_t errorAt = line.find(kError);
    const std::size_t varListAt = line.find(kVarList);
    const bool requestFollows = errorAt != std::string::npos && varListAt != std::string::npos && errorAt < varListAt;
    if (caption.empty()) {
        // Only " Request:[VARLIST]" style text after the error goes; a
        // template written the other way round keeps "[VARLIST]" as it is.
        if (requestFollows) {
            const std::size_t from = errorAt + kError.size();
            line.erase(from, varListAt + kVarList.size() - from);
        }
    } else {
        Fill(line, kVarList, caption);
        // The request part is a sentence of its own: an error text that
        // runs on without ending its sentence ends it first.
        if (requestFollows && !error.empty() && !VnEndsSentence(error))
            error += '.';
    }
    Fill(line, kError, error);
    Fill(line, "[TIME]", time);
    return line;
}
