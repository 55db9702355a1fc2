/*
 * Declares each control's name once, as a typed vp::Control<T> constant. The u"…" literal is the
 * widget's object name, and T is the class a lookup hands back. Code in vs reaches these constants
 * through the ctl alias. Three static lookups turn a member or job number into the matching
 * calendar-row constant. every() lists each constant with a kind test, so a check can confirm that
 * the windows built from the layout tables agree with the types declared here. A new control needs
 * both its constant here and its Entry in every(), or the check never covers it.
 */
#pragma once
// The one place code names a control: every control of the program's windows as a constant that
// carries its object name and its kind, so `ui().get(ctl::txtYear, tab)` is a vp::MaskBox and a
// misspelt name does not compile. The object names are the window's own (the layout tables make
// the controls under them; tests look them up by name). A name here is the same control kind in
// every window that has it (Label1 is a label in the main window and the question windows).
#include "platform/form.h"

#include <span>

namespace vp {

// Holds only static members, so it serves as a scope that can be aliased (vs::ctl) and can also
// carry the lookup functions.
struct ControlNames {
    // Panels and pictures
    static constexpr vp::Control<vp::Picture> Frame1{u"Frame1"};
    static constexpr vp::Control<vp::Picture> picDuration{u"picDuration"};
    // The employment panel: calendarPicture makes picEmp element 0, 20000 twips tall, inside the
    // viewport Picture1(25) on tab 3, scrolled by Vscroll1(3) with a maximum of 16700.
    static constexpr vp::Control<vp::Picture> picEmp{u"picEmp"};
    static constexpr vp::Control<vp::Picture> picEnd{u"picEnd"};
    // calendarPicture passes each tab's picHeading element to heading(): 3, 1, 5, 7, 8, 10 and 11
    // for tabs 0 to 6.
    static constexpr vp::Control<vp::Picture> picHeading{u"picHeading"};
    // The household panel on tab 2: element 0, 9765 tall, inside Picture1(24). It also holds the
    // lblRes headers.
    static constexpr vp::Control<vp::Picture> picHH{u"picHH"};
    // The health panel on tab 6, inside Picture1(26). Its Vscroll1(6) is made disabled.
    static constexpr vp::Control<vp::Picture> picHlth{u"picHlth"};
    // The landmark panel on tab 0, placed straight in Picture1(8) with no viewport or scroll bar.
    static constexpr vp::Control<vp::Picture> picLan{u"picLan"};
    // The residence panel on tab 1, placed straight in Picture1(9).
    static constexpr vp::Control<vp::Picture> picRes{u"picRes"};
    static constexpr vp::Control<vp::Picture> picStart{u"picStart"};
    // The time-away panel on tab 5. Its viewport is picTAScroll, which has no element index,
    // rather than a Picture1 element, and it has no scroll bar.
    static constexpr vp::Control<vp::Picture> picTA{u"picTA"};
    static constexpr vp::Control<vp::Picture> picTAScroll{u"picTAScroll"};
    // An array. Elements 6 and 7 are the respondent's and interviewer's boxes on tab 0, elements 8
    // and 9 are the pictures of tabs 0 and 1, and elements 24 to 26 are the viewports of tabs 2, 3
    // and 6.
    static constexpr vp::Control<vp::Picture> Picture1{u"Picture1"};
    // Elements 4, 6, 8, 10 and 12 are the calendar pictures of tabs 2 to 6. Element 12, the health
    // picture, is made hidden.
    static constexpr vp::Control<vp::Picture> Picture2{u"Picture2"};
    static constexpr vp::Control<vp::Picture> Picture3{u"Picture3"};
    static constexpr vp::Control<vp::Picture> Picture4{u"Picture4"};
    // A strip inside Picture1(7) holding the four interview date and time boxes. It has no element
    // index.
    static constexpr vp::Control<vp::Picture> Picture5{u"Picture5"};
    static constexpr vp::Control<vp::Picture> Picture9{u"Picture9"};
    static constexpr vp::Control<vp::Picture> Picture10{u"Picture10"};
    static constexpr vp::Control<vp::Picture> Picture11{u"Picture11"};
    static constexpr vp::Control<vp::Picture> Picture12{u"Picture12"};
    static constexpr vp::Control<vp::Picture> Picture15{u"Picture15"};
    static constexpr vp::Control<vp::Picture> Picture28{u"Picture28"};
    static constexpr vp::Control<vp::Picture> picUnemp{u"picUnemp"};

    // Tab strips
    static constexpr vp::Control<vp::TabStrip> SSTab1{u"SSTab1"};
    static constexpr vp::Control<vp::TabStrip> SSTab2{u"SSTab2"};

    // Labels
    static constexpr vp::Control<vp::Label> Label1{u"Label1"};
    static constexpr vp::Control<vp::Label> Label2{u"Label2"};
    // kFieldLabels: field captions, such as those over the tab-0 boxes, numbered in the order they
    // are made.
    static constexpr vp::Control<vp::Label> Label3{u"Label3"};
    // The job headers 1 to 18 on picEmp, 1080 twips apart, made with the text "Job# n".
    static constexpr vp::Control<vp::Label> Label4{u"Label4"};
    static constexpr vp::Control<vp::Label> Label5{u"Label5"};
    static constexpr vp::Control<vp::Label> LblEmpQ{u"LblEmpQ"};
    static constexpr vp::Control<vp::Label> lblLanQ{u"lblLanQ"};
    static constexpr vp::Control<vp::Label> lblLanQ2{u"lblLanQ2"};
    static constexpr vp::Control<vp::Label> lblMonth{u"lblMonth"};
    // The member headers 1 to 20 on picHH, 480 twips apart, made with the text "Resident# n".
    static constexpr vp::Control<vp::Label> lblRes{u"lblRes"};
    static constexpr vp::Control<vp::Label> lblResQ{u"lblResQ"};
    static constexpr vp::Control<vp::Label> lblRights{u"lblRights"};
    static constexpr vp::Control<vp::Label> lblSeason{u"lblSeason"};
    static constexpr vp::Control<vp::Label> lblType{u"lblType"};

    // Text boxes
    static constexpr vp::Control<vp::TextBox> Text1{u"Text1"};
    // Two elements, 0 and 1, side by side in Picture1(6).
    static constexpr vp::Control<vp::TextBox> txtAddress{u"txtAddress"};
    static constexpr vp::Control<vp::TextBox> txtHH{u"txtHH"};
    // txtID and txtIWName sit in Picture1(7), the interviewer's box.
    static constexpr vp::Control<vp::TextBox> txtID{u"txtID"};
    static constexpr vp::Control<vp::TextBox> txtIWName{u"txtIWName"};
    static constexpr vp::Control<vp::TextBox> txtLan{u"txtLan"};
    // The name box in Picture1(6). The interviewer's name box is txtIWName.
    static constexpr vp::Control<vp::TextBox> txtName{u"txtName"};

    // Multi-line notes
    static constexpr vp::Control<vp::MemoBox> txtTA{u"txtTA"};
    static constexpr vp::Control<vp::MemoBox> txtUnemp{u"txtUnemp"};

    // Masked boxes: dates, times, identifiers
    static constexpr vp::Control<vp::MaskBox> txtDay{u"txtDay"};
    static constexpr vp::Control<vp::MaskBox> txtDay1{u"txtDay1"};
    static constexpr vp::Control<vp::MaskBox> txtDD{u"txtDD"};
    // txtIWDate, txtIWSTime, txtLanETime and txtIWETime sit in Picture5 and are made with an empty
    // mask.
    static constexpr vp::Control<vp::MaskBox> txtIWDate{u"txtIWDate"};
    static constexpr vp::Control<vp::MaskBox> txtIWETime{u"txtIWETime"};
    static constexpr vp::Control<vp::MaskBox> txtIWSTime{u"txtIWSTime"};
    static constexpr vp::Control<vp::MaskBox> txtLanETime{u"txtLanETime"};
    static constexpr vp::Control<vp::MaskBox> txtMM{u"txtMM"};
    // Made with mask "####-###" and a maxLength of 8, inside Picture1(6).
    static constexpr vp::Control<vp::MaskBox> txtSampleID{u"txtSampleID"};
    static constexpr vp::Control<vp::MaskBox> txtWW{u"txtWW"};
    static constexpr vp::Control<vp::MaskBox> txtYear{u"txtYear"};
    static constexpr vp::Control<vp::MaskBox> txtYear1{u"txtYear1"};
    static constexpr vp::Control<vp::MaskBox> txtYY{u"txtYY"};

    // Arrays of text boxes and notes (element 4 is a note)
    static constexpr vp::Control<QWidget> txtEmp{u"txtEmp"};
    // Typed as QWidget, so get() hands back a plain widget and the kind test in every() accepts
    // any widget.
    static constexpr vp::Control<QWidget> txtRes{u"txtRes"};

    // Lists
    static constexpr vp::Control<vp::ComboList> cbo3rd{u"cbo3rd"};
    static constexpr vp::Control<vp::ComboList> cbo3rd1{u"cbo3rd1"};
    static constexpr vp::Control<vp::ComboList> cboEMarker{u"cboEMarker"};
    static constexpr vp::Control<vp::ComboList> cboEmp{u"cboEmp"};
    static constexpr vp::Control<vp::ComboList> cboMonth{u"cboMonth"};
    static constexpr vp::Control<vp::ComboList> cboMonth1{u"cboMonth1"};
    static constexpr vp::Control<vp::ComboList> cboSMarker{u"cboSMarker"};

    // List boxes
    static constexpr vp::Control<vp::ListBox> ListBox1{u"ListBox1"};

    // Option buttons
    static constexpr vp::Control<vp::OptionButton> optBetter{u"optBetter"};
    static constexpr vp::Control<vp::OptionButton> optNo{u"optNo"};
    static constexpr vp::Control<vp::OptionButton> optYes{u"optYes"};

    // Buttons
    static constexpr vp::Control<vp::Button> cmdCancel{u"cmdCancel"};
    static constexpr vp::Control<vp::Button> cmdDelete{u"cmdDelete"};
    static constexpr vp::Control<vp::Button> cmdNew{u"cmdNew"};
    static constexpr vp::Control<vp::Button> cmdOK{u"cmdOK"};
    static constexpr vp::Control<vp::Button> cmdQuestion{u"cmdQuestion"};
    static constexpr vp::Control<vp::Button> cmdQuit1{u"cmdQuit1"};

    // Scroll bars
    static constexpr vp::Control<vp::ScrollBar> Vscroll1{u"Vscroll1"};

    // Lines
    static constexpr vp::Control<QWidget> Line2{u"Line2"};

    // Calendar rows
    static constexpr vp::Control<vp::CellRow> lblAddB{u"lblAddB"};
    static constexpr vp::Control<vp::CellRow> lblAddBCap{u"lblAddBCap"};
    static constexpr vp::Control<vp::CellRow> lblAddPre2{u"lblAddPre2"};
    static constexpr vp::Control<vp::CellRow> lblAddPre3{u"lblAddPre3"};
    static constexpr vp::Control<vp::CellRow> lblAddPre4{u"lblAddPre4"};
    static constexpr vp::Control<vp::CellRow> lblAddPre5{u"lblAddPre5"};
    static constexpr vp::Control<vp::CellRow> lblAddPre6{u"lblAddPre6"};
    static constexpr vp::Control<vp::CellRow> lblAddT{u"lblAddT"};
    static constexpr vp::Control<vp::CellRow> lblAddTCap{u"lblAddTCap"};
    // Job lanes 2 to 18. Job 1's lanes (lblEmpB, lblEmpT) come after job 18's in this list, while
    // jobLane's arrays put them first.
    static constexpr vp::Control<vp::CellRow> lblEmp2B{u"lblEmp2B"};
    static constexpr vp::Control<vp::CellRow> lblEmp2T{u"lblEmp2T"};
    static constexpr vp::Control<vp::CellRow> lblEmp3B{u"lblEmp3B"};
    static constexpr vp::Control<vp::CellRow> lblEmp3T{u"lblEmp3T"};
    static constexpr vp::Control<vp::CellRow> lblEmp4B{u"lblEmp4B"};
    static constexpr vp::Control<vp::CellRow> lblEmp4T{u"lblEmp4T"};
    static constexpr vp::Control<vp::CellRow> lblEmp5B{u"lblEmp5B"};
    static constexpr vp::Control<vp::CellRow> lblEmp5T{u"lblEmp5T"};
    static constexpr vp::Control<vp::CellRow> lblEmp6B{u"lblEmp6B"};
    static constexpr vp::Control<vp::CellRow> lblEmp6T{u"lblEmp6T"};
    static constexpr vp::Control<vp::CellRow> lblEmp7B{u"lblEmp7B"};
    static constexpr vp::Control<vp::CellRow> lblEmp7T{u"lblEmp7T"};
    static constexpr vp::Control<vp::CellRow> lblEmp8B{u"lblEmp8B"};
    static constexpr vp::Control<vp::CellRow> lblEmp8T{u"lblEmp8T"};
    static constexpr vp::Control<vp::CellRow> lblEmp9B{u"lblEmp9B"};
    static constexpr vp::Control<vp::CellRow> lblEmp9T{u"lblEmp9T"};
    static constexpr vp::Control<vp::CellRow> lblEmp10B{u"lblEmp10B"};
    static constexpr vp::Control<vp::CellRow> lblEmp10T{u"lblEmp10T"};
    static constexpr vp::Control<vp::CellRow> lblEmp11B{u"lblEmp11B"};
    static constexpr vp::Control<vp::CellRow> lblEmp11T{u"lblEmp11T"};
    static constexpr vp::Control<vp::CellRow> lblEmp12B{u"lblEmp12B"};
    static constexpr vp::Control<vp::CellRow> lblEmp12T{u"lblEmp12T"};
    static constexpr vp::Control<vp::CellRow> lblEmp13B{u"lblEmp13B"};
    static constexpr vp::Control<vp::CellRow> lblEmp13T{u"lblEmp13T"};
    static constexpr vp::Control<vp::CellRow> lblEmp14B{u"lblEmp14B"};
    static constexpr vp::Control<vp::CellRow> lblEmp14T{u"lblEmp14T"};
    static constexpr vp::Control<vp::CellRow> lblEmp15B{u"lblEmp15B"};
    static constexpr vp::Control<vp::CellRow> lblEmp15T{u"lblEmp15T"};
    static constexpr vp::Control<vp::CellRow> lblEmp16B{u"lblEmp16B"};
    static constexpr vp::Control<vp::CellRow> lblEmp16T{u"lblEmp16T"};
    static constexpr vp::Control<vp::CellRow> lblEmp17B{u"lblEmp17B"};
    static constexpr vp::Control<vp::CellRow> lblEmp17T{u"lblEmp17T"};
    static constexpr vp::Control<vp::CellRow> lblEmp18B{u"lblEmp18B"};
    static constexpr vp::Control<vp::CellRow> lblEmp18T{u"lblEmp18T"};
    static constexpr vp::Control<vp::CellRow> lblEmpB{u"lblEmpB"};
    // The bottom caption rows of jobs 1 to 18, reached through jobCaptionRow(job, false).
    static constexpr vp::Control<vp::CellRow> lblEmpBCap{u"lblEmpBCap"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap2{u"lblEmpBCap2"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap3{u"lblEmpBCap3"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap4{u"lblEmpBCap4"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap5{u"lblEmpBCap5"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap6{u"lblEmpBCap6"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap7{u"lblEmpBCap7"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap8{u"lblEmpBCap8"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap9{u"lblEmpBCap9"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap10{u"lblEmpBCap10"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap11{u"lblEmpBCap11"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap12{u"lblEmpBCap12"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap13{u"lblEmpBCap13"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap14{u"lblEmpBCap14"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap15{u"lblEmpBCap15"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap16{u"lblEmpBCap16"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap17{u"lblEmpBCap17"};
    static constexpr vp::Control<vp::CellRow> lblEmpBCap18{u"lblEmpBCap18"};
    static constexpr vp::Control<vp::CellRow> lblEmpPre4{u"lblEmpPre4"};
    static constexpr vp::Control<vp::CellRow> lblEmpPre5{u"lblEmpPre5"};
    static constexpr vp::Control<vp::CellRow> lblEmpPre6{u"lblEmpPre6"};
    static constexpr vp::Control<vp::CellRow> lblEmpT{u"lblEmpT"};
    // The top caption rows of jobs 1 to 18, reached through jobCaptionRow(job, true).
    static constexpr vp::Control<vp::CellRow> lblEmpTCap{u"lblEmpTCap"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap2{u"lblEmpTCap2"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap3{u"lblEmpTCap3"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap4{u"lblEmpTCap4"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap5{u"lblEmpTCap5"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap6{u"lblEmpTCap6"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap7{u"lblEmpTCap7"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap8{u"lblEmpTCap8"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap9{u"lblEmpTCap9"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap10{u"lblEmpTCap10"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap11{u"lblEmpTCap11"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap12{u"lblEmpTCap12"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap13{u"lblEmpTCap13"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap14{u"lblEmpTCap14"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap15{u"lblEmpTCap15"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap16{u"lblEmpTCap16"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap17{u"lblEmpTCap17"};
    static constexpr vp::Control<vp::CellRow> lblEmpTCap18{u"lblEmpTCap18"};
    // Member rows 1 to 20, in the order memberRow indexes them.
    static constexpr vp::Control<vp::CellRow> lblHH1{u"lblHH1"};
    static constexpr vp::Control<vp::CellRow> lblHH2{u"lblHH2"};
    static constexpr vp::Control<vp::CellRow> lblHH3{u"lblHH3"};
    static constexpr vp::Control<vp::CellRow> lblHH4{u"lblHH4"};
    static constexpr vp::Control<vp::CellRow> lblHH5{u"lblHH5"};
    static constexpr vp::Control<vp::CellRow> lblHH6{u"lblHH6"};
    static constexpr vp::Control<vp::CellRow> lblHH7{u"lblHH7"};
    static constexpr vp::Control<vp::CellRow> lblHH8{u"lblHH8"};
    static constexpr vp::Control<vp::CellRow> lblHH9{u"lblHH9"};
    static constexpr vp::Control<vp::CellRow> lblHH10{u"lblHH10"};
    static constexpr vp::Control<vp::CellRow> lblHH11{u"lblHH11"};
    static constexpr vp::Control<vp::CellRow> lblHH12{u"lblHH12"};
    static constexpr vp::Control<vp::CellRow> lblHH13{u"lblHH13"};
    static constexpr vp::Control<vp::CellRow> lblHH14{u"lblHH14"};
    static constexpr vp::Control<vp::CellRow> lblHH15{u"lblHH15"};
    static constexpr vp::Control<vp::CellRow> lblHH16{u"lblHH16"};
    static constexpr vp::Control<vp::CellRow> lblHH17{u"lblHH17"};
    static constexpr vp::Control<vp::CellRow> lblHH18{u"lblHH18"};
    static constexpr vp::Control<vp::CellRow> lblHH19{u"lblHH19"};
    static constexpr vp::Control<vp::CellRow> lblHH20{u"lblHH20"};
    static constexpr vp::Control<vp::CellRow> lblHHPre3{u"lblHHPre3"};
    static constexpr vp::Control<vp::CellRow> lblHHPre4{u"lblHHPre4"};
    static constexpr vp::Control<vp::CellRow> lblHHPre5{u"lblHHPre5"};
    static constexpr vp::Control<vp::CellRow> lblHlth{u"lblHlth"};
    static constexpr vp::Control<vp::CellRow> lblHlth2{u"lblHlth2"};
    static constexpr vp::Control<vp::CellRow> lblHlth3{u"lblHlth3"};
    static constexpr vp::Control<vp::CellRow> lblHlth4{u"lblHlth4"};
    static constexpr vp::Control<vp::CellRow> lblHlth5{u"lblHlth5"};
    static constexpr vp::Control<vp::CellRow> lblHlthPre1{u"lblHlthPre1"};
    static constexpr vp::Control<vp::CellRow> lblHlthPre2{u"lblHlthPre2"};
    static constexpr vp::Control<vp::CellRow> lblHlthPre3{u"lblHlthPre3"};
    static constexpr vp::Control<vp::CellRow> lblHlthPre4{u"lblHlthPre4"};
    static constexpr vp::Control<vp::CellRow> lblLan{u"lblLan"};
    static constexpr vp::Control<vp::CellRow> lblLanPre1{u"lblLanPre1"};
    static constexpr vp::Control<vp::CellRow> lblLanPre2{u"lblLanPre2"};
    static constexpr vp::Control<vp::CellRow> lblLanPre3{u"lblLanPre3"};
    static constexpr vp::Control<vp::CellRow> lblLanPre4{u"lblLanPre4"};
    static constexpr vp::Control<vp::CellRow> lblLanPre5{u"lblLanPre5"};
    static constexpr vp::Control<vp::CellRow> lblLanPre6{u"lblLanPre6"};
    static constexpr vp::Control<vp::CellRow> lblTA{u"lblTA"};
    static constexpr vp::Control<vp::CellRow> lblTA2{u"lblTA2"};
    static constexpr vp::Control<vp::CellRow> lblTA3{u"lblTA3"};
    static constexpr vp::Control<vp::CellRow> lblTA4{u"lblTA4"};
    static constexpr vp::Control<vp::CellRow> lblTA5{u"lblTA5"};
    static constexpr vp::Control<vp::CellRow> lblTAPre{u"lblTAPre"};
    static constexpr vp::Control<vp::CellRow> lblTAPre2{u"lblTAPre2"};
    static constexpr vp::Control<vp::CellRow> lblUnemp{u"lblUnemp"};
    static constexpr vp::Control<vp::CellRow> lblUnemp2{u"lblUnemp2"};

    // Every name above with a test of its kind, for the check that each names a control of that
    // kind.
    struct Entry {
        // Built from a Control constant in every()'s table.
        ControlName name;
        // Points at an isA<T> instance, which is true when the widget is a T.
        bool (*isKind)(const QWidget*);
    };
    // Returns one static table, built on the first call. The span stays valid for the rest of the
    // program.
    static std::span<const Entry> every();

    // The member row of household member m (1 to 20), lblHH1 to lblHH20.
    static const Control<CellRow>& memberRow(int m);
    // The lane of job 1 to 18, top or bottom: job 1's carry no number (lblEmpT), later ones put
    // it before the lane letter (lblEmp2T).
    static const Control<CellRow>& jobLane(int job, bool top);
    // The caption row over or under a job's lanes: lblEmpTCap, lblEmpTCap2, …
    static const Control<CellRow>& jobCaptionRow(int job, bool top);
};

} // namespace vp

namespace vs {
using ctl = vp::ControlNames;
} // namespace vs
