/*
 * Backs the lookups declared in ControlNames. every() returns one static table that pairs each
 * control constant with a qobject_cast test of its declared class. memberRow, jobLane and
 * jobCaptionRow index fixed arrays of row constants by a 1-based number. Each of the three goes
 * through nth, so a number outside an array's range returns a shared default-constructed Control
 * instead of reading past the end. The order of each array is what ties member m to lblHH{m} and
 * job n to its lanes and caption rows.
 */
#include "control_names.h"

#include <array>

namespace vp {

namespace {

// A 1-based pick from a fixed array: n from 1 to N gives rows[n - 1], and any other n (0,
// negative, N + 1 and up) gives `none`. For memberRow, n = 3 gives lblHH3 and n = 21 gives none.
template <std::size_t N>
const Control<CellRow>& nth(const std::array<Control<CellRow>, N>& rows, int n)
{
    // Static so the returned reference outlives the call. There is one such object for each array
    // size N this template is used with.
    static const Control<CellRow> none;
    // The bound is compared as int, matching n. The n >= 1 test runs first, so a negative n never
    // reaches the upper comparison.
    return n >= 1 && n <= int(N) ? rows[std::size_t(n - 1)] : none;
}

// The kind test stored in every(): true only when w is a T or derived from it. A null w gives
// false, since qobject_cast of null is null.
template <class T>
bool isA(const QWidget* w)
{
    return qobject_cast<const T*>(w) != nullptr;
}

} // namespace

// The table is a function-local static, built on the first call.
std::span<const ControlNames::Entry> ControlNames::every()
{
    // This table must list the same constants as the header, each with the class its Control<T>
    // declares. A constant left out here is never checked. A wrong class here would fail the check
    // even for a correctly made control. txtEmp, txtRes and Line2 use isA<QWidget>, which any
    // non-null widget passes.
    static const Entry entries[] = {
        {Frame1, isA<Picture>},         {picDuration, isA<Picture>},  {picEmp, isA<Picture>},
        {picEnd, isA<Picture>},         {picHeading, isA<Picture>},   {picHH, isA<Picture>},
        {picHlth, isA<Picture>},        {picLan, isA<Picture>},       {picRes, isA<Picture>},
        {picStart, isA<Picture>},       {picTA, isA<Picture>},        {picTAScroll, isA<Picture>},
        {Picture1, isA<Picture>},       {Picture2, isA<Picture>},     {Picture3, isA<Picture>},
        {Picture4, isA<Picture>},       {Picture5, isA<Picture>},     {Picture9, isA<Picture>},
        {Picture10, isA<Picture>},      {Picture11, isA<Picture>},    {Picture12, isA<Picture>},
        {Picture15, isA<Picture>},      {Picture28, isA<Picture>},    {picUnemp, isA<Picture>},
        {SSTab1, isA<TabStrip>},        {SSTab2, isA<TabStrip>},      {Label1, isA<Label>},
        {Label2, isA<Label>},           {Label3, isA<Label>},         {Label4, isA<Label>},
        {Label5, isA<Label>},           {LblEmpQ, isA<Label>},        {lblLanQ, isA<Label>},
        {lblLanQ2, isA<Label>},         {lblMonth, isA<Label>},       {lblRes, isA<Label>},
        {lblResQ, isA<Label>},          {lblRights, isA<Label>},      {lblSeason, isA<Label>},
        {lblType, isA<Label>},          {Text1, isA<TextBox>},        {txtAddress, isA<TextBox>},
        {txtHH, isA<TextBox>},          {txtID, isA<TextBox>},        {txtIWName, isA<TextBox>},
        {txtLan, isA<TextBox>},         {txtName, isA<TextBox>},      {txtTA, isA<MemoBox>},
        {txtUnemp, isA<MemoBox>},       {txtDay, isA<MaskBox>},       {txtDay1, isA<MaskBox>},
        {txtDD, isA<MaskBox>},          {txtIWDate, isA<MaskBox>},    {txtIWETime, isA<MaskBox>},
        {txtIWSTime, isA<MaskBox>},     {txtLanETime, isA<MaskBox>},  {txtMM, isA<MaskBox>},
        {txtSampleID, isA<MaskBox>},    {txtWW, isA<MaskBox>},        {txtYear, isA<MaskBox>},
        {txtYear1, isA<MaskBox>},       {txtYY, isA<MaskBox>},        {txtEmp, isA<QWidget>},
        {txtRes, isA<QWidget>},         {cbo3rd, isA<ComboList>},     {cbo3rd1, isA<ComboList>},
        {cboEMarker, isA<ComboList>},   {cboEmp, isA<ComboList>},     {cboMonth, isA<ComboList>},
        {cboMonth1, isA<ComboList>},    {cboSMarker, isA<ComboList>}, {ListBox1, isA<ListBox>},
        {optBetter, isA<OptionButton>}, {optNo, isA<OptionButton>},   {optYes, isA<OptionButton>},
        {cmdCancel, isA<Button>},       {cmdDelete, isA<Button>},     {cmdNew, isA<Button>},
        {cmdOK, isA<Button>},           {cmdQuestion, isA<Button>},   {cmdQuit1, isA<Button>},
        {Vscroll1, isA<ScrollBar>},     {Line2, isA<QWidget>},        {lblAddB, isA<CellRow>},
        {lblAddBCap, isA<CellRow>},     {lblAddPre2, isA<CellRow>},   {lblAddPre3, isA<CellRow>},
        {lblAddPre4, isA<CellRow>},     {lblAddPre5, isA<CellRow>},   {lblAddPre6, isA<CellRow>},
        {lblAddT, isA<CellRow>},        {lblAddTCap, isA<CellRow>},   {lblEmp2B, isA<CellRow>},
        {lblEmp2T, isA<CellRow>},       {lblEmp3B, isA<CellRow>},     {lblEmp3T, isA<CellRow>},
        {lblEmp4B, isA<CellRow>},       {lblEmp4T, isA<CellRow>},     {lblEmp5B, isA<CellRow>},
        {lblEmp5T, isA<CellRow>},       {lblEmp6B, isA<CellRow>},     {lblEmp6T, isA<CellRow>},
        {lblEmp7B, isA<CellRow>},       {lblEmp7T, isA<CellRow>},     {lblEmp8B, isA<CellRow>},
        {lblEmp8T, isA<CellRow>},       {lblEmp9B, isA<CellRow>},     {lblEmp9T, isA<CellRow>},
        {lblEmp10B, isA<CellRow>},      {lblEmp10T, isA<CellRow>},    {lblEmp11B, isA<CellRow>},
        {lblEmp11T, isA<CellRow>},      {lblEmp12B, isA<CellRow>},    {lblEmp12T, isA<CellRow>},
        {lblEmp13B, isA<CellRow>},      {lblEmp13T, isA<CellRow>},    {lblEmp14B, isA<CellRow>},
        {lblEmp14T, isA<CellRow>},      {lblEmp15B, isA<CellRow>},    {lblEmp15T, isA<CellRow>},
        {lblEmp16B, isA<CellRow>},      {lblEmp16T, isA<CellRow>},    {lblEmp17B, isA<CellRow>},
        {lblEmp17T, isA<CellRow>},      {lblEmp18B, isA<CellRow>},    {lblEmp18T, isA<CellRow>},
        {lblEmpB, isA<CellRow>},        {lblEmpBCap, isA<CellRow>},   {lblEmpBCap2, isA<CellRow>},
        {lblEmpBCap3, isA<CellRow>},    {lblEmpBCap4, isA<CellRow>},  {lblEmpBCap5, isA<CellRow>},
        {lblEmpBCap6, isA<CellRow>},    {lblEmpBCap7, isA<CellRow>},  {lblEmpBCap8, isA<CellRow>},
        {lblEmpBCap9, isA<CellRow>},    {lblEmpBCap10, isA<CellRow>}, {lblEmpBCap11, isA<CellRow>},
        {lblEmpBCap12, isA<CellRow>},   {lblEmpBCap13, isA<CellRow>}, {lblEmpBCap14, isA<CellRow>},
        {lblEmpBCap15, isA<CellRow>},   {lblEmpBCap16, isA<CellRow>}, {lblEmpBCap17, isA<CellRow>},
        {lblEmpBCap18, isA<CellRow>},   {lblEmpPre4, isA<CellRow>},   {lblEmpPre5, isA<CellRow>},
        {lblEmpPre6, isA<CellRow>},     {lblEmpT, isA<CellRow>},      {lblEmpTCap, isA<CellRow>},
        {lblEmpTCap2, isA<CellRow>},    {lblEmpTCap3, isA<CellRow>},  {lblEmpTCap4, isA<CellRow>},
        {lblEmpTCap5, isA<CellRow>},    {lblEmpTCap6, isA<CellRow>},  {lblEmpTCap7, isA<CellRow>},
        {lblEmpTCap8, isA<CellRow>},    {lblEmpTCap9, isA<CellRow>},  {lblEmpTCap10, isA<CellRow>},
        {lblEmpTCap11, isA<CellRow>},   {lblEmpTCap12, isA<CellRow>}, {lblEmpTCap13, isA<CellRow>},
        {lblEmpTCap14, isA<CellRow>},   {lblEmpTCap15, isA<CellRow>}, {lblEmpTCap16, isA<CellRow>},
        {lblEmpTCap17, isA<CellRow>},   {lblEmpTCap18, isA<CellRow>}, {lblHH1, isA<CellRow>},
        {lblHH2, isA<CellRow>},         {lblHH3, isA<CellRow>},       {lblHH4, isA<CellRow>},
        {lblHH5, isA<CellRow>},         {lblHH6, isA<CellRow>},       {lblHH7, isA<CellRow>},
        {lblHH8, isA<CellRow>},         {lblHH9, isA<CellRow>},       {lblHH10, isA<CellRow>},
        {lblHH11, isA<CellRow>},        {lblHH12, isA<CellRow>},      {lblHH13, isA<CellRow>},
        {lblHH14, isA<CellRow>},        {lblHH15, isA<CellRow>},      {lblHH16, isA<CellRow>},
        {lblHH17, isA<CellRow>},        {lblHH18, isA<CellRow>},      {lblHH19, isA<CellRow>},
        {lblHH20, isA<CellRow>},        {lblHHPre3, isA<CellRow>},    {lblHHPre4, isA<CellRow>},
        {lblHHPre5, isA<CellRow>},      {lblHlth, isA<CellRow>},      {lblHlth2, isA<CellRow>},
        {lblHlth3, isA<CellRow>},       {lblHlth4, isA<CellRow>},     {lblHlth5, isA<CellRow>},
        {lblHlthPre1, isA<CellRow>},    {lblHlthPre2, isA<CellRow>},  {lblHlthPre3, isA<CellRow>},
        {lblHlthPre4, isA<CellRow>},    {lblLan, isA<CellRow>},       {lblLanPre1, isA<CellRow>},
        {lblLanPre2, isA<CellRow>},     {lblLanPre3, isA<CellRow>},   {lblLanPre4, isA<CellRow>},
        {lblLanPre5, isA<CellRow>},     {lblLanPre6, isA<CellRow>},   {lblTA, isA<CellRow>},
        {lblTA2, isA<CellRow>},         {lblTA3, isA<CellRow>},       {lblTA4, isA<CellRow>},
        {lblTA5, isA<CellRow>},         {lblTAPre, isA<CellRow>},     {lblTAPre2, isA<CellRow>},
        {lblUnemp, isA<CellRow>},       {lblUnemp2, isA<CellRow>}};
    // The array converts to a span over its full length. The span stays valid because the array is
    // static.
    return entries;
}

// m from 1 to 20 gives lblHH1 to lblHH20. Any other m gives the shared default Control.
const Control<CellRow>& ControlNames::memberRow(int m)
{
    // static constexpr, so the array is built at compile time, which requires Control<CellRow> to
    // be a literal type.
    static constexpr std::array<Control<CellRow>, 20> rows = {
        lblHH1,  lblHH2,  lblHH3,  lblHH4,  lblHH5,  lblHH6,  lblHH7,  lblHH8,  lblHH9,  lblHH10,
        lblHH11, lblHH12, lblHH13, lblHH14, lblHH15, lblHH16, lblHH17, lblHH18, lblHH19, lblHH20};
    return nth(rows, m);
}

// Picks the top or bottom array, then the job's entry. Job 1 gives lblEmpT or lblEmpB, job 18
// gives lblEmp18T or lblEmp18B, and job 19 gives the default Control.
const Control<CellRow>& ControlNames::jobLane(int job, bool top)
{
    // Kept in job order, so job n sits at index n - 1.
    static constexpr std::array<Control<CellRow>, 18> tops = {
        lblEmpT,   lblEmp2T,  lblEmp3T,  lblEmp4T,  lblEmp5T,  lblEmp6T,  lblEmp7T,  lblEmp8T,  lblEmp9T,
        lblEmp10T, lblEmp11T, lblEmp12T, lblEmp13T, lblEmp14T, lblEmp15T, lblEmp16T, lblEmp17T, lblEmp18T};
    static constexpr std::array<Control<CellRow>, 18> bottoms = {
        lblEmpB,   lblEmp2B,  lblEmp3B,  lblEmp4B,  lblEmp5B,  lblEmp6B,  lblEmp7B,  lblEmp8B,  lblEmp9B,
        lblEmp10B, lblEmp11B, lblEmp12B, lblEmp13B, lblEmp14B, lblEmp15B, lblEmp16B, lblEmp17B, lblEmp18B};
    // Both arrays have the same type, so the conditional yields a reference to one of them rather
    // than a copy.
    return nth(top ? tops : bottoms, job);
}

// The same scheme for the caption rows: job 2 with top false gives lblEmpBCap2, and job 1 with top
// true gives lblEmpTCap.
const Control<CellRow>& ControlNames::jobCaptionRow(int job, bool top)
{
    static constexpr std::array<Control<CellRow>, 18> tops = {
        lblEmpTCap,   lblEmpTCap2,  lblEmpTCap3,  lblEmpTCap4,  lblEmpTCap5,  lblEmpTCap6,
        lblEmpTCap7,  lblEmpTCap8,  lblEmpTCap9,  lblEmpTCap10, lblEmpTCap11, lblEmpTCap12,
        lblEmpTCap13, lblEmpTCap14, lblEmpTCap15, lblEmpTCap16, lblEmpTCap17, lblEmpTCap18};
    static constexpr std::array<Control<CellRow>, 18> bottoms = {
        lblEmpBCap,   lblEmpBCap2,  lblEmpBCap3,  lblEmpBCap4,  lblEmpBCap5,  lblEmpBCap6,
        lblEmpBCap7,  lblEmpBCap8,  lblEmpBCap9,  lblEmpBCap10, lblEmpBCap11, lblEmpBCap12,
        lblEmpBCap13, lblEmpBCap14, lblEmpBCap15, lblEmpBCap16, lblEmpBCap17, lblEmpBCap18};
    return nth(top ? tops : bottoms, job);
}

} // namespace vp
