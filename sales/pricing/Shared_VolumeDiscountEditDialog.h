// The small "Volume Discount" dialog that edits one quantity price: the least quantity from which it
// applies and the regular and wholesale unit prices. OK needs a least quantity above 0; the two prices
// are taken as typed, whatever they hold. It writes nothing to the database: the setup dialog keeps the
// row in its grid until its own save.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

class Shared_VolumeDiscountEditDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    Shared_VolumeDiscountEditDialog();
    ~Shared_VolumeDiscountEditDialog() override;

    // Puts the three texts into the fields and runs the dialog modally over parent; on OK copies the
    // fields' texts back into the arguments. Answers the result: 1 OK, 0 Cancel (or not shown).
    int ShowForDiscount(juxComponent* parent, juxString& fromQuantity, juxString& regularPrice,
                        juxString& wholesalePrice);

    // 400 x 240, centred, result 0: the three captioned fields over OK and Cancel.
    void Build(WindowEvent* event) override;
    // Refuses a least quantity whose whole-number value is not above 0 ("Missing value") and stays
    // open; else result 1 and closes.
    void OnOK() override;
    // Result 0 and closes.
    void OnCancel() override;
    // OK to OnOK, Cancel to OnCancel.
    void HandleAction(ActionEvent* event) override;

    int GetResult() const { return m_result; }
    juxTextField& GetFromQuantityField() { return m_fromQuantityField; }
    juxTextField& GetRegularPriceField() { return m_regularPriceField; }
    juxTextField& GetWholesalePriceField() { return m_wholesalePriceField; }

  private:
    juxLabel m_fromQuantityLabel;
    juxLabel m_regularPriceLabel;
    juxLabel m_wholesalePriceLabel;
    juxTextField m_fromQuantityField;
    juxTextField m_regularPriceField;
    juxTextField m_wholesalePriceField;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int m_result = 0;
};
