#pragma once
// File, Open Case and the lookup dialog frmSampleFind.
#include <QDialog>
#include <functional>

namespace vp {
class MaskBox;
class Button;
class Label;
} // namespace vp

namespace vs {

class SampleFind : public QDialog {
    Q_OBJECT
public:
    explicit SampleFind(QWidget* parent);
    vp::MaskBox* txtSampleID;
    vp::Button* cmdOK;
    vp::Button* cmdCancel;
    vp::Label* Label1;
    QString errText; // the dialog's own error text

    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* e) override;
};

void cmdOpen_Click();
void wireLookup();

// What showing the dialog does (tests replace it to drive the dialog without a modal loop).
void setLookupRunner(std::function<void(SampleFind&)> run);

} // namespace vs
