#pragma once
// The print preview: the preview control over a page model and the preview window
// with its toolbar.
#include "report/pagemodel.h"

#include <QPrinter>
#include <QScrollArea>
#include <QWidget>

#include <functional>

class QPushButton;
class QSlider;
class QToolBar;
class QToolButton;

namespace report {

class PageView;

// Shows one page of a laid-out report at a zoom, scrollable. Page numbers run from
// 1; a page number outside 1..pageCount and a zoom outside 2..2000 per cent are
// ignored.
class PagePreview : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 2;
    static constexpr int kMaxZoom = 2000;

    explicit PagePreview(QWidget* parent = nullptr);

    void setDocument(Document document);
    const Document& document() const { return document_; }
    int pageCount() const { return document_.pageCount(); }

    int pageNumber() const { return pageNumber_; }
    void setPageNumber(int number);
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    // The whole page, or its width, in the visible area.
    void zoomToFit();
    void zoomToWidth();

    // The page's size on the screen at the current zoom, in pixels.
    QSize pageSizeOnScreen() const;

private:
    double pixelsPerMmAt(int percent) const;
    void fitZoom(double percent);
    void updatePage();

    Document document_;
    int pageNumber_ = 1;
    int zoom_ = 100;
    PageView* view_;
};

// Print set-up and print dialogs: given the preview's printer, return true when the
// operator confirmed. Tests replace them (no display, no input); an empty hook
// restores Qt's dialogs, run through ui::ShowModal.
using PrinterDialogHook = std::function<bool(QPrinter& printer, QWidget* parent)>;
void setPageSetupHook(PrinterDialogHook hook);
void setPrintDialogHook(PrinterDialogHook hook);

// The print-preview window: a new one per preview, modeless, freed on close.
class TVornPreview : public QWidget {
    Q_OBJECT
public:
    explicit TVornPreview(QWidget* parent = nullptr);

    // Lays the report out and shows its pages.
    void bindReport(const Report& report);
    QPrinter& printer() { return printer_; }

    QToolBar* ToolBar1;
    QToolButton* ToolButton1;  // 按页面高度显示
    QToolButton* ToolButton2;  // 按页面宽度显示
    QToolButton* ToolButton3;  // 按实际大小显示
    QSlider* TrackBar1;        // 任意比例调节
    QToolButton* ToolButton5;  // 第一页
    QToolButton* ToolButton6;  // 前一页
    QToolButton* ToolButton7;  // 后一页
    QToolButton* ToolButton8;  // 最后一页
    QToolButton* ToolButton10; // 打印机和页面设置
    QToolButton* ToolButton11; // 打印
    QPushButton* BitBtn1;      // 关闭
    PagePreview* QRPreview1;

    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void TrackBar1Change();
    void ToolButton5Click();
    void ToolButton6Click();
    void ToolButton7Click();
    void ToolButton8Click();
    void ToolButton10Click();
    void ToolButton11Click();
    void BitBtn1Click();

private:
    QPrinter printer_;
};

// The preview handler of every report window: a new TVornPreview on the laid-out
// report, owned by the window that asked for it (ui::currentOpener) and kept above
// it, shown maximised and modeless; returns it. While a preview of the same report is
// open, no second one is made: that one is brought to the front, owned by the window
// now asking, and null is returned.
//
// The call does not wait for the preview to close: the operator works in the
// preview and in the other windows through the one event loop.
TVornPreview* ShowReportPreview(const Report& report);

// Closes every open preview (at a change of operator: what one operator previewed is
// not left for the next).
void CloseAllPreviews();

// The open preview of a report, or null.
TVornPreview* previewOf(const Report& report);

}  // namespace report
