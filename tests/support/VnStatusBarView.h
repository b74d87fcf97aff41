#pragma once
// What a form's status bar shows to the eye: for each of its texts, the
// words a reader sees in the box the text has on screen, in its font. A
// text is read in lines as wide as its box (less the indent a framed label
// keeps each side), broken between words where it can; the lines that do
// not fit in the box's height, or fall outside the bar or the form, are
// not seen. The bar is not asked what it draws: the boxes on screen say
// what they can hold.
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VnStatusOutput.h"

namespace statusbarview {

struct ShownText {
    const QLabel* label = nullptr;
    QRect rect;     // in the form's coordinates, the part on screen
    QString words;  // what is seen, lines joined by a blank
    bool whole = false;
};

// The lines of `text` in `width` pixels of `label`'s font.
inline QStringList TextLines(const QLabel& label, const QString& text, int width)
{
    QTextLayout layout(text, label.font(), const_cast<QLabel*>(&label));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// Lets the form lay itself out after its texts changed: the posted layout
// requests run until no text of the bar moves any more.
inline void LetFormRefit(const QWidget& form, const VnStatusBar& bar)
{
    const auto geometry = [&] {
        std::vector<QRect> rects{QRect(form.pos(), form.size())};
        for (const QLabel* label : bar.findChildren<QLabel*>())
            rects.push_back(QRect(label->mapTo(&form, QPoint(0, 0)), label->size()));
        return rects;
    };
    for (int round = 0; round < 10; ++round) {
        const std::vector<QRect> before = geometry();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (geometry() == before)
            return;
    }
    ADD_FAILURE() << "the form keeps moving its status bar's texts";
}

// Every text of `bar` a reader sees on `form`, in the bar's order.
inline std::vector<ShownText> ShownTexts(const QWidget& form, const VnStatusBar& bar)
{
    LetFormRefit(form, bar);
    std::vector<ShownText> shown;
    const QRect barRect(bar.mapTo(&form, QPoint(0, 0)), bar.size());
    for (const QLabel* label : bar.findChildren<const QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font(), const_cast<QLabel*>(label));
        const int indent =
            label->indent() >= 0 ? label->indent() : (label->frameWidth() > 0 ? metrics.horizontalAdvance('x') / 2 : 0);
        QRect box = label->contentsRect().adjusted(indent, 0, -indent, 0);
        box.moveTopLeft(label->mapTo(&form, box.topLeft()));
        const QRect seen = box & barRect & form.rect();
        if (seen.width() <= 0 || seen.height() < metrics.height())
            continue;
        const int lineCount = 1 + (seen.height() - metrics.height()) / metrics.lineSpacing();
        // Lines as wide as the box; a box cut at its side shows less.
        const QStringList lines = TextLines(*label, label->text(), box.width());
        const QStringList visible = seen.width() < box.width() ? QStringList() : lines.mid(0, lineCount);
        shown.push_back({label, QRect(label->mapTo(&form, QPoint(0, 0)), label->size()) & barRect,
                         visible.join(' '), !visible.isEmpty() && lines.size() <= lineCount});
    }
    return shown;
}

inline std::string Describe(const std::vector<ShownText>& shown)
{
    std::string out;
    for (const ShownText& text : shown) {
        out += "[" + text.label->objectName().toStdString() + (text.whole ? ", whole" : ", cut") + ": \"" +
               text.words.toStdString() + "\" of \"" + text.label->text().toStdString() + "\"] ";
    }
    return out;
}

// One text shown whole holds every phrase of `outcome`, from its start; no
// two texts overlap, and `tag` (what opens the failure's own text) is seen
// in one text at most: the bar does not say the same thing twice.
inline void ExpectReadWhole(const QWidget& form, const VnStatusBar& bar, const QStringList& outcome,
                            const QString& tag = {})
{
    const std::vector<ShownText> shown = ShownTexts(form, bar);
    const auto holds = [&](const ShownText& text) {
        for (const QString& phrase : outcome) {
            if (!text.words.contains(phrase))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const ShownText& t) { return t.whole && holds(t); }))
        << "wanted whole: \"" << outcome.join("\" \"").toStdString() << "\"; seen: " << Describe(shown);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].rect.intersects(shown[j].rect)) << "overlap: " << Describe(shown);
    }
    if (!tag.isEmpty()) {
        const auto saying = std::count_if(shown.begin(), shown.end(),
                                          [&](const ShownText& t) { return t.words.contains(tag); });
        EXPECT_LE(saying, 1) << "\"" << tag.toStdString() << "\" twice: " << Describe(shown);
    }
}

// A picture of `form` as `name`.png for a person to look at, when
// VN_SCREENSHOT_DIR names a folder.
inline void SavePicture(QWidget& form, const QString& name)
{
    const QString folder = qEnvironmentVariable("VN_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(form.grab().save(QDir(folder).filePath(name + ".png")));
}

}  // namespace statusbarview
