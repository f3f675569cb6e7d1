#pragma once
#include "stock/pricebasisdocumentform.h"

// The stocktake: the quantities counted in one warehouse on one day, recorded only.
class TckpdForm : public PriceBasisDocumentForm {
    Q_OBJECT
public:
    explicit TckpdForm(QWidget* parent = nullptr);
};

extern TckpdForm* ckpdForm;
