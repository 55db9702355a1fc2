/*
 * Lays out the interviewer scripts of the two question windows as fixed tables and builds them
 * onto a Form. buildQuestionPictures makes the six tab pictures first, hidden and bordered. It
 * then makes each label of kTexts on the picture named in its row. buildHealthQuestionPicture does
 * the same for the health window's single picture. questionPictureName turns a tab number into a
 * picture name, which the opener uses to find the one picture it shows.
 */
#include "question_texts.h"

// Tables laid out by hand, one row a control or text: kept as written.
// clang-format off
namespace vs {

namespace {

using vp::ControlSpec;
using vp::Kind;

// Every script label starts from this font; buildTexts changes only its bold flag, row by row.
const vp::FontSpec kScriptFont{"MS Sans Serif", 9.75, false};
// All six tab pictures share this width; only their left, top and height differ from row to row.
constexpr int kPictureWidth = 10575;

// One tab picture: its name, left, top and height, with the width taken from kPictureWidth.
struct PictureRow {
    const char* name;
    int left, top, height;
};

// One label: the picture it lies on, its control name and element, its rectangle within that
// picture, whether it is bold, and its text as UTF-8.
struct TextRow {
    const char* parent;
    const char* name;
    int index; // -1: a plain label
    QRect rect;
    bool bold;
    const char* text;
};

// In tab order, so that the tab number picks its picture.
const PictureRow kPictures[] = {
    {"picLan", 2280, 120, 2295}, {"picRes", 0, 120, 1095},    {"picHH", 720, 600, 975},
    {"picEmp", 1800, 2640, 2775}, {"picUnemp", 480, 120, 735}, {"picTA", 0, 4080, 3375},
};

// Label1 is one control array spread over picEmp (elements 0 to 6) and picTA (elements 9 to 13),
// so its elements stay distinct within this table. In picTA they run downwards: 13 for question
// (1), 9 for question (5).
const TextRow kTexts[] = {
    {"picLan", "lblLanQ", -1, {0, 0, 10335, 1575}, false,
     "Today, it is (May/June) of 1998.  We are especially interested in events that had occurred during the "
     "previous two calendar years of 1996 and 1997.  That is, events that had happened from around 2 ¼ years ago "
     "up to those that had happened around 5-6 months ago.  We are especially interested in where and with whom "
     "you have lived, your employment and unemployment history, and your income during this time.  First, though, "
     "are there any events in the past few years, from the end of 1995 to the present, that stand out in your mind "
     "that you are able to date either exactly or approximately? These might be family, financial, job, social or "
     "health related events. "},
    {"picLan", "lblLanQ2", -1, {0, 1680, 10335, 495}, false,
     "PROBE Examples: births or deaths, divorces or marriages, a vacation, health-related events such as an "
     "accident, major purchases that you have made, a job promotion or pay raise, a residence or job change."},
    {"picRes", "lblResQ", -1, {0, 0, 10335, 975}, false,
     "Now I'd like to ask you about places that you have lived during this same two year period.  If you could, "
     "please provide the street address, city, state of each place you lived during 1996 and 1997.  Let's start "
     "with the address and move-in date of your current residence, and then feel free to deal with any other "
     "residence in which you have lived during the past two years."},
    {"picHH", "Label2", -1, {0, 0, 10455, 735}, false,
     "I'm also interested in hearing about all of the people who have lived in your household during 1996 and "
     "1997.  What are the names of each person who lived with you during this time period, and when did they do "
     "so? What is the current age of each person?"},
    {"picEmp", "LblEmpQ", -1, {0, 0, 10455, 855}, false,
     "Now I'd like to know about all of the jobs that you have had during this two-year period of time, that is, "
     "from January 1, 1996 through December, 31, 1997.  Please include any kind of work that you had done for "
     "pay.  Feel free to start with any job that you had during this time. "},
    {"picEmp", "Label1", 6, {0, 840, 10575, 255}, true, "JOB TERM Questions: "},
    {"picEmp", "Label1", 0, {0, 1200, 8415, 255}, false, "(1)  OCCUPATION: What was your occupation? "},
    {"picEmp", "Label1", 1, {0, 1440, 8415, 255}, false, "(2)  EMPLOYER NAME: What was the name of your employer? "},
    {"picEmp", "Label1", 2, {0, 1680, 8415, 255}, false,
     "(3)  TIMELINE: When did you start this job? When did you stop working at this "},
    {"picEmp", "Label1", 3, {0, 1920, 8415, 255}, false,
     "(4)  PAY TYPE/RATE: Were you paid by wage, salary, or what? What was your pay "},
    {"picEmp", "Label1", 4, {0, 2160, 8415, 255}, false,
     "(5)  HOURS PER WEEK: How many hours per week on average did you work at "},
    {"picEmp", "Label1", 5, {0, 2400, 8415, 255}, false,
     "(6)  POSITION CHANGE: Did you have any position changes on that job? When? "},
    {"picUnemp", "Label3", -1, {0, 0, 10455, 615}, false,
     "Was there any time in 1996 or 1997 when you were unemployed and looking for work? When was that? Was there "
     "any time in 1996 or 1997 when you did not have a job and were not looking for one? When was that?"},
    {"picTA", "Label5", -1, {0, 0, 10455, 375}, false,
     "We are also interested in time you spent away from work during 1996 and 1997. "},
    {"picTA", "Label1", 13, {0, 360, 10455, 495}, false,
     "(1)  VACATION: Did you take any vacation or time off in 1996? in 1997?  How much vacation or time off did "
     "you take? When was that? "},
    {"picTA", "Label1", 12, {0, 960, 10455, 495}, false,
     "(2)  STRIKE: Did you miss any work because you were on strike in 1996? in 1997? How much work did you miss? "
     "When was that? "},
    {"picTA", "Label1", 11, {0, 1560, 10455, 495}, false,
     "(3)  LAID OFF: Did you miss any work because you were temporarily laid off in 1996? in 1997? How much work "
     "did you miss? When was that?"},
    {"picTA", "Label1", 10, {0, 2160, 10455, 495}, false,
     "(4)  SELF SICK: Did you miss any work because you were sick in 1996? in 1997? How much work did you miss? "
     "When was that? "},
    {"picTA", "Label1", 9, {0, 2760, 10455, 495}, false,
     "(5)  OTHER SICK: Did you miss any work because someone else was sick in 1996? in 1997?  How much work did "
     "you miss? When was that? "},
};

// These names repeat those in kTexts because they are built on the health window's own Form.
// Label1(0) holds "Text1", the same text as kHealthPlaceholder, until setHealthQuestion replaces
// it.
const TextRow kHealthTexts[] = {
    {"Picture2", "Label2", 0, {0, 120, 135, 255}, false, "1. "},
    {"Picture2", "Label2", 1, {0, 480, 135, 255}, false, "2. "},
    {"Picture2", "Label2", 2, {0, 1080, 135, 255}, false, "3. "},
    {"Picture2", "Label1", 0, {240, 120, 9255, 255}, false, "Text1"},
    {"Picture2", "Label1", 2, {240, 480, 9255, 495}, false,
     "Were there any periods of time in which your symptom were worst than usual? If so, when did these periods "
     "occur? "},
    {"Picture2", "Label1", 3, {240, 1080, 9495, 495}, false,
     "Were there any periods of time in which your symptom were better than usual? If so, when did these periods "
     "occur? "},
};

// Each picture sits on the tooltip background with no parent and no caption; callers choose only
// its visibility and border.
ControlSpec pictureSpec(const QString& name, const QRect& rect, bool visible, bool border)
{
    return {.kind = Kind::Picture, .name = name, .parent = {}, .rect = rect, .caption = {},
            .back = vp::syscolour::TooltipBack,
            .border = border, .visible = visible};
}

// The labels lie on their picture's background, word-wrapped in their rectangle.
void buildTexts(vp::Form& f, std::span<const TextRow> rows)
{
    for (const TextRow& t : rows) {
        vp::FontSpec font = kScriptFont;
        // Only the "JOB TERM Questions" row sets bold, so each row takes its own copy of the
        // shared font rather than changing kScriptFont.
        font.bold = t.bold;
        // fromUtf8 keeps non-ASCII characters, such as the "¼" in the landmark text, as written.
        f.build(ControlSpec{.kind = Kind::Label, .name = t.name, .index = t.index, .parent = t.parent,
                            .rect = t.rect, .caption = QString::fromUtf8(t.text), .transparent = true,
                            .font = font});
    }
}

} // namespace

QString questionPictureName(int tab)
{
    // Indexes kPictures directly because the table is in tab order. Tab 3 gives "picEmp"; tab 6
    // (the health tab) or -1 gives an empty QString.
    return tab >= 0 && tab < int(std::size(kPictures)) ? QString(kPictures[tab].name) : QString();
}

void buildQuestionPictures(vp::Form& f)
{
    // The pictures are built hidden and bordered. openQuestionWindow later removes the border of
    // the one it shows, makes it visible and places it at left 0, top 120.
    for (const PictureRow& p : kPictures)
        f.build(pictureSpec(p.name, {p.left, p.top, kPictureWidth, p.height}, false, true));
    // The labels come after all the pictures, so each row's parent picture already exists on the
    // form.
    buildTexts(f, kTexts);
}

void buildHealthQuestionPicture(vp::Form& f)
{
    // Built visible and borderless, because openHealthWindow only shows the window and never
    // touches this picture.
    f.build(pictureSpec("Picture2", {120, 120, 9735, 1575}, true, false));
    buildTexts(f, kHealthTexts);
}

} // namespace vs
// clang-format on
