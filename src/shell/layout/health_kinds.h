#pragma once
// The four health conditions and the five kinds of health event, each named once. The window's
// questions, tab captions, legend and row titles are laid out from these tables; the health tab
// stores the answers, draws the events and binds its rows from them; the start's check of the
// case file takes the answer columns from them.
#include "platform/geometry.h"
#include "shell/layout/control_names.h"

namespace vs {

struct HealthCondition {
    const char* code; // the answer's column in tblHealthQ and the events' Diagnose
    const char* name; // its tab's caption and its legend's
    const char* question; // the screening question on the first page
    int legendLeft; // where its legend lies over the calendar
    vp::Colour legendBack; // the legend's colour
    const char* title; // the health calendar's title line while its tab shows
    const char* ending; // how the question window's first question ends
};

// In the order of the questions and of the condition tabs (question n, tab n).
// clang-format off
inline constexpr HealthCondition kHealthConditions[] = {
    {"HBP", "High Blood Pressure",
     "1.  Has a doctor ever told you that you have high blood pressure or hypertension?", 0, 0xFFFF00,
     "High Blood Pressure History Data Entry Window", "you had high blood pressure?"},
    {"HBS", "High Blood Sugar",
     "2.  Has a doctor ever told you that you have diabetes or high blood sugar?", 1680, 0xFF80FF,
     "High Blood Sugar History Data Entry Window", "you had high blood sugar?"},
    {"CAN", "Cancer",
     "3.  Has a doctor ever told you that you have cancer or malignant tumor, excluding minor skin cancer?", 8160, 0xFFC0C0,
     "Cancer History Data Entry Window", "you had Cancer?"},
    {"CLD", "Chronic Lung Disease",
     "4.  Has a doctor ever told you that you have chronic lung disease such as chronic bronchitis or emphysema?", 9840, 0xC0FFC0,
     "Chronic Lung Disease History Data Entry Window", "you had chronic lung disease?"},
};
// clang-format on

struct HealthEvent {
    vp::Control<vp::CellRow> row; // its calendar row, `lblHlth` to `lblHlth5`
    const char* title; // the row's title on the calendar
    int titleTop; // where that title lies in the calendar panel
    const char* type; // the Type stored for an event of this kind
    const char* prompt; // before "If so how many?"; none for symptoms, which are answered better or worse
};

// Symptoms first.
// clang-format off
inline constexpr HealthEvent kHealthEvents[] = {
    {ctl::lblHlth,  "Symptoms (S)",           0,    "S", nullptr},
    {ctl::lblHlth2, "Medications (M)",        480,  "M", "Did you have more than one medication during this third of the month? "},
    {ctl::lblHlth3, "Hospitalization (H)",    960,  "H", "Were you hospitalized more than one time during this third of the month? "},
    {ctl::lblHlth4, "Office Visits (V)",      1440, "V", "Did you have more than one office visits during this third of the month? "},
    {ctl::lblHlth5, "Outpatient Surgery (O)", 1900, "O", "Did you have more than one outpatient surgery during this third of the month? "},
};
// clang-format on

} // namespace vs
