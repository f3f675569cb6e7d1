/*
 * Builds the program's windows into their global pointers and takes them down again. Construction
 * first registers the openers and the voucher columns, then starts the database opening in the
 * background, makes the windows one after another, waits for the database and last runs the login
 * window's first query. Each creation adds a destroyer to one shared list, which serves as the
 * record of what exists: both the normal end and a failed construction walk it backwards. The
 * order of the steps matters, because constructors already look up openers while the connection is
 * not ready until the wait is over.
 */
#include "app/registry.h"

#include "data/connection.h"

#include "browse/moneybrowseopeners.h"
#include "browse/qlglcxxgdyform.h"
#include "browse/browseopeners.h"
#include "browse/djcxxgdyform.h"
#include "browse/tdjxgform.h"
#include "browse/xsddcxxgdyform.h"
#include "masterfiles/addjhhrform.h"
#include "masterfiles/ckszform.h"
#include "masterfiles/ckszsingleform.h"
#include "masterfiles/fylxfirstform.h"
#include "masterfiles/fylxform.h"
#include "masterfiles/gzryform.h"
#include "masterfiles/goodsopeners.h"
#include "masterfiles/gzrysingleform.h"
#include "masterfiles/jhhrform.h"
#include "masterfiles/openers.h"
#include "masterfiles/teditlbform.h"
#include "masterfiles/thpdacxform.h"
#include "masterfiles/thpdaform.h"
#include "masterfiles/thpdareportform.h"
#include "masterfiles/thpdasingleform.h"
#include "masterfiles/tqckcform.h"
#include "masterfiles/tqckcreportform.h"
#include "masterfiles/tqckcsingleform.h"
#include "masterfiles/wldwcxform.h"
#include "masterfiles/wldwform.h"
#include "masterfiles/wldwreportform.h"
#include "masterfiles/wldwsingleform.h"
#include "queries/hpkccxtjform.h"
#include "queries/kctjcxtjform.h"
#include "queries/kctjreportform.h"
#include "queries/stockqueryopeners.h"
#include "reports/ckkcrjzform.h"
#include "reports/ckkcrjzreportform.h"
#include "reports/ckkcyjzform.h"
#include "reports/stockjournalfilter.h"
#include "reports/stockjournalopeners.h"
#include "queries/fkdjsinglecxform.h"
#include "queries/qlcxtjform.h"
#include "queries/qlglcxreportform.h"
#include "queries/qlglzhcxform.h"
#include "queries/qlglzhcxopeners.h"
#include "queries/cgzhcxform.h"
#include "queries/tcgdhzhcxreportform.h"
#include "queries/tfkdjreportform.h"
#include "queries/hwjczhcxform.h"
#include "queries/thwjcreportform.h"
#include "queries/tskcxreportform.h"
#include "queries/txsddzhcxreportform.h"
#include "queries/txskdcxreportform.h"
#include "queries/xscxtjform.h"
#include "queries/xszhcxform.h"
#include "queries/zhcxopeners.h"
#include "shell/backselectform.h"
#include "shell/bqxxform.h"
#include "shell/howtobeginform.h"
#include "shell/infoopeners.h"
#include "shell/loginform.h"
#include "shell/maintenanceopeners.h"
#include "reports/xshkopeners.h"
#include "reports/xshkrbbform.h"
#include "reports/xshkreportforms.h"
#include "reports/xshkybbform.h"
#include "reports/qlglopeners.h"
#include "reports/qlglrbbform.h"
#include "reports/qlglrbbreportform.h"
#include "reports/qlglyjzform.h"
#include "shell/mainform.h"
#include "shell/sharedwindows.h"
#include "shell/srfform.h"
#include "shell/tbackupform.h"
#include "shell/tczszform.h"
#include "shell/trestoreform.h"
#include "shell/tselctdirectoryform.h"
#include "shell/tsjqlform.h"
#include "shell/tsjysform.h"
#include "shell/reloginform.h"
#include "shell/userinfoform.h"
#include "shell/xtjsform.h"
#include "stock/openers.h"
#include "stock/thprkform.h"
#include "stock/thprkreportform.h"
#include "stock/tckpdform.h"
#include "stock/tckpdreportform.h"
#include "stock/thpckform.h"
#include "stock/thpckreportform.h"
#include "stock/thpdkform.h"
#include "stock/thpdkreportform.h"
#include "stock/thpjcform.h"
#include "stock/thpjcghform.h"
#include "stock/thpjcghreportform.h"
#include "stock/thpjcreportform.h"
#include "stock/thptkform.h"
#include "stock/thptkreportform.h"
#include "stock/txsddsingleform.h"
#include "trade/salesopeners.h"
#include "trade/txsddform.h"
#include "trade/txsddreportform.h"
#include "trade/txsdform.h"
#include "trade/txskdreportform.h"
#include "trade/txsskform.h"
#include "trade/txssksingleform.h"
#include "trade/txsskreportform.h"
#include "trade/openers.h"
#include "trade/purchaseopeners.h"
#include "trade/tbjdform.h"
#include "trade/tbjdreportform.h"
#include "trade/tbjdsingleform.h"
#include "trade/tcgdhform.h"
#include "trade/tcgshform.h"
#include "trade/tdjxzform.h"
#include "trade/tfkdjform.h"
#include "trade/tfyglform.h"
#include "trade/tqllrform1.h"
#include "trade/tqllrform2.h"
#include "trade/tqtsrreportform.h"
#include "trade/txjjsreportform.h"
#include "trade/tybfyreportform.h"
#include "trade/tyfzkreportform.h"
#include "trade/tyhjsreportform.h"
#include "trade/tyszkreportform.h"
#include "reports/hwjcopeners.h"
#include "reports/hwjcrbbform.h"
#include "reports/hwjcybbform.h"
#include "reports/rkdrbbreportform.h"
#include "reports/rkdybbreportform.h"

#include "common/vouchers.h"
#include "ui/datagrid.h"

namespace app {

// Makes one window and records how to undo it. Window must be named at the call; Global is deduced
// from the pointer passed in and may be another type, as long as a Window pointer converts to it.
template <class Window, class Global>
void WindowRegistry::create(Global*& global) {
    // The global is assigned only after the constructor has returned, so code run by that
    // constructor cannot reach its own window through the global. If the constructor throws, no
    // destroyer is recorded and the list still matches the finished windows.
    global = new Window();
    // The closure refers to the global itself, not to the address just created, so it deletes
    // whatever the global points to when it runs. The global must therefore outlive the registry.
    destroyers_.push_back([&global] {
        delete global;
        // Code that tests the global, such as the input method's field list, then sees the window
        // as absent instead of following a dead pointer.
        global = nullptr;
    });
}

// The subsystems' openers, registered before the main window builds its controls.
static void RegisterOpeners() {
    // No window exists at this point. An opener may name a window's global all the same, provided
    // it reads the pointer only when it is run, as those of the goods browser do.
    RegisterMasterFileOpeners();
    RegisterStockOpeners();
    RegisterGoodsOpeners();
    RegisterSalesOpeners();
    RegisterTradeOpeners();
    RegisterPurchaseOpeners();
    RegisterCombinedQueryOpeners();
    RegisterInfoOpeners();
    RegisterMaintenanceOpeners();
    RegisterGoodsReportOpeners();
    RegisterStockQueryOpeners();
    RegisterStockJournalOpeners();
    // The document selector looks these up by name in its constructor and enables its buttons
    // accordingly, so they have to be known before that window is made.
    RegisterGoodsBrowserOpeners();
    RegisterMoneyJournalOpeners();
    RegisterMoneyQueryOpeners();
    RegisterSalesReportOpeners();
    RegisterMoneyBrowserOpeners();
}

// A destructor does not run for an object whose constructor threw, so the windows made up to the
// failure are destroyed here by hand. If the third window fails, the list holds two destroyers and
// the main window goes first, then the login window.
WindowRegistry::WindowRegistry() {
    try {
        createAll();
    } catch (...) {
        destroyAll();
        // Passed on after the clean-up, so that start-up can show a database error and end with
        // exit code 1.
        throw;
    }
}

void WindowRegistry::createAll() {
    RegisterOpeners();
    // Set before the first window is made, so the columns are in place for any grid that a
    // window's constructor builds.
    ui::SetVoucherColumns(IsVoucherNoColumn, WidestVoucherNos());
    // Opening the database derives its key, which takes as long as creating half the
    // windows: the file opens on a second thread while they are made, and the login
    // window's creation handler, the first query of the run, follows once all exist.
    db::configureMainADOC();
    // The connection must be configured before it is handed over here. Until finish() returns it
    // is in use by the other thread, so a window's constructor must not query it. As a local
    // object this is destroyed during unwinding, before the constructor's handler starts to
    // destroy windows.
    db::BackgroundOpen database(db::mainADOC());
    // The login window first, the main window second.
    create<TLoginForm>(LoginForm);
    // Being second in creation makes the main window second to last in destruction, so the
    // destructors of the windows below can still reach it through its global.
    create<TmainForm>(mainForm);
    create<TBackSelectForm>(BackSelectForm);
    create<TWldwForm>(wldwForm);
    create<TwldwsingleForm>(wldwsingleForm);
    create<TwldwreportForm>(wldwreportForm);
    create<report::TVornPreview>(VornPreview);
    create<ThpdaForm>(hpdaForm);
    create<ThpdasingleForm>(hpdasingleForm);
    create<ThpdareportForm>(hpdareportForm);
    create<TckszForm>(ckszForm);
    create<TckszsingleForm>(ckszsingleForm);
    create<TfylxForm>(fylxForm);
    create<TfylxFirstForm>(fylxFirstForm);
    create<TgzryForm>(gzryForm);
    create<TgzrysingleForm>(gzrysingleForm);
    create<TqckcForm>(qckcForm);
    create<TqckcsingleForm>(qckcsingleForm);
    create<TqckcreportForm>(qckcreportForm);
    create<TbjdForm>(bjdForm);
    create<TbjdsingleForm>(bjdsingleForm);
    create<TbjdreportForm>(bjdreportForm);
    create<TxsddForm>(xsddForm);
    create<TxsddsingleForm>(xsddsingleForm);
    create<TxsddreportForm>(xsddreportForm);
    create<TxsdForm>(xsdForm);
    create<TxskdreportForm>(xskdreportForm);
    create<TxsskForm>(xsskForm);
    create<TxssksingleForm>(xssksingleForm);
    create<TbqxxForm>(bqxxForm);
    create<TxtjsForm>(xtjsForm);
    create<ThprkForm>(hprkForm);
    create<ThprkreportForm>(hprkreportForm);
    create<ThpckForm>(hpckForm);
    create<ThpckreportForm>(hpckreportForm);
    create<ThpjcForm>(hpjcForm);
    create<TjhhrForm>(jhhrForm);
    create<TAddJhhrForm>(AddJhhrForm);
    create<ThpjcreportForm>(hpjcreportForm);
    create<ThpjcghForm>(hpjcghForm);
    create<ThpdkForm>(hpdkForm);
    create<ThpdkreportForm>(hpdkreportForm);
    create<ThpjcghreportForm>(hpjcghreportForm);
    create<ThptkForm>(hptkForm);
    create<ThptkreportForm>(hptkreportForm);
    create<TckpdForm>(ckpdForm);
    create<TckpdreportForm>(ckpdreportForm);
    create<TfyglForm>(fyglForm);
    create<TqllrForm1>(qllrForm1);
    create<TqllrForm2>(qllrForm2);
    create<TybfyreportForm>(ybfyreportForm);
    create<TqtsrreportForm>(qtsrreportForm);
    create<TyfzkreportForm>(yfzkreportForm);
    create<TyszkreportForm>(yszkreportForm);
    create<TyhjsreportForm>(yhjsreportForm);
    create<TxjjsreportForm>(xjjsreportForm);
    create<ThpkccxtjForm>(hpkccxtjForm);
    create<TkctjreportForm>(kctjreportForm);
    create<TkctjcxtjForm>(kctjcxtjForm);
    // The constructor asks the main window's class for the openers of its buttons, which works
    // only because RegisterOpeners() has already run.
    create<TdjcxxgdyForm>(djcxxgdyForm);
    // The goods openers registered above show this window. They read its global when a button is
    // clicked, so its place after the selector does no harm.
    create<TxsddcxxgdyForm>(xsddcxxgdyForm);
    create<TdjxgForm>(djxgForm);
    create<TqlglcxxgdyForm>(qlglcxxgdyForm);
    create<TxsskreportForm>(xsskreportForm);
    create<TxszhcxForm>(xszhcxForm);
    create<TxscxtjForm>(xscxtjForm);
    create<TqlglzhcxForm>(qlglzhcxForm);
    create<TqlcxtjForm>(qlcxtjForm);
    create<TckkcyjzForm>(ckkcyjzForm);
    create<TckkcrjzForm>(ckkcrjzForm);
    create<ThwjcrbbForm>(hwjcrbbForm);
    create<ThwjcybbForm>(hwjcybbForm);
    create<TxshkrbbForm>(xshkrbbForm);
    create<TxshkybbForm>(xshkybbForm);
    create<TqlglrbbForm>(qlglrbbForm);
    create<TqlglyjzForm>(qlglyjzForm);
    create<ThwjczhcxForm>(hwjczhcxForm);
    create<TczszForm>(czszForm);
    create<TbackupForm>(backupForm);
    create<TrestoreForm>(restoreForm);
    create<TselctdirectoryForm>(selctdirectoryForm);
    create<TkccxForm>(kccxForm);
    create<TxsrbbForm>(xsrbbForm);
    create<TxshkrbbreportForm>(xshkrbbreportForm);
    create<TkhxsrbbreportForm>(khxsrbbreportForm);
    create<TkhhkrbbreportForm>(khhkrbbreportForm);
    create<TxsybbreportForm>(xsybbreportForm);
    create<TxshkybbreportForm>(xshkybbreportForm);
    create<TkhxsybbreportForm>(khxsybbreportForm);
    create<TkhhkybbreportForm>(khhkybbreportForm);
    create<TrkdrbbreportForm>(rkdrbbreportForm);
    create<TrkdybbreportForm>(rkdybbreportForm);
    create<TqlglrbbreportForm>(qlglrbbreportForm);
    create<TckkcrjzreportForm>(ckkcrjzreportForm);
    create<ThwjcreportForm>(hwjcreportForm);
    create<TqlglcxreportForm>(qlglcxreportForm);
    create<TxsddzhcxreportForm>(xsddzhcxreportForm);
    create<TxskdcxreportForm>(xskdcxreportForm);
    create<TskcxreportForm>(skcxreportForm);
    create<TsjysForm>(sjysForm);
    create<ThpdacxForm>(hpdacxForm);
    create<THowToBeginForm>(HowToBeginForm);
    create<ui::TysgcForm>(ysgcForm);
    create<TuserinfoForm>(userinfoForm);
    create<ui::TtjgcForm>(tjgcForm);
    create<TreloginForm>(reloginForm);
    create<TsjqlForm>(sjqlForm);
    create<TwldwcxForm>(wldwcxForm);
    create<TcgshForm>(cgshForm);
    create<TcgdhForm>(cgdhForm);
    create<TdjxzForm>(djxzForm);
    create<TfkdjForm>(fkdjForm);
    create<TcgzhcxForm>(cgzhcxForm);
    create<TfkdjsinglecxForm>(fkdjsinglecxForm);
    create<TfkdjreportForm>(fkdjreportForm);
    create<TcgdhzhcxreportForm>(cgdhzhcxreportForm);
    create<TsrfForm>(srfForm);
    // The last window made is the first destroyed. A new window added to this list needs no other
    // entry for its destruction, but its position also decides when it goes.
    create<TeditlbForm>(editlbForm);

    // Has to come before the login window's creation handler, which needs the open connection.
    database.finish();
    // Both figures are copied into members because the object that measured them ends with this
    // function, while start-up reads them later for its profile.
    openMilliseconds_ = database.openMilliseconds();
    openWaitMilliseconds_ = database.waitMilliseconds();
    // Still inside the guarded part of the constructor: if this first query throws, all the
    // windows are destroyed again and the error reaches start-up.
    LoginForm->FormCreate();
}

// Start-up resets the registry before it closes the main connection, so the windows go while the
// connection object is still in use.
WindowRegistry::~WindowRegistry() { destroyAll(); }

// Shared by the destructor and the failed constructor, so it has to cope with a list that is only
// partly filled or empty.
void WindowRegistry::destroyAll() {
    // Backwards, so that a window is gone before those created ahead of it, which it may refer to.
    for (auto it = destroyers_.rbegin(); it != destroyers_.rend(); ++it) (*it)();
    // Leaves nothing to run twice and brings windowCount() back to 0.
    destroyers_.clear();
}

}  // namespace app
