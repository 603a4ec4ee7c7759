// "Crea sistema da qui...": a saved system restored on the builder page, and what the load refuses.

#include "SystemsPage.h"

#include "FieldValues.h"
#include "ListGrid.h"
#include "Numbers90.h"
#include "contCheckBox.h"
#include "wNomeSistema.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace {

// Every message the load shows carries this title; the refusal tests compare it.
const QString kLoadTitle = QStringLiteral("Crea sistema da qui...");

/// Every condition control (value, enabled state, caption or text), the guarantee pop-up, the
/// board and its counters and the reduced count, one line each, to compare two states of a builder
/// (a failure shows the lines that differ).
std::string controlsOf(const contCreaSistema& b)
{
    // The lines follow the order of findChildren. Every builder compared here is made by
    // openBuilder, so the same controls come in the same order on both.
    QStringList lines;
    for (const contCheckBox* box : b.findChildren<contCheckBox*>())
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(box->objectName())
                     .arg(box->Value())
                     .arg(box->isEnabled())
                     .arg(box->Caption());
    for (const TextField* field : b.findChildren<TextField*>())
        lines << QStringLiteral("%1 '%2' %3").arg(field->objectName(), field->text()).arg(field->isEnabled());
    for (const QSlider* slider : b.findChildren<QSlider*>())
        lines << QStringLiteral("%1 %2 %3").arg(slider->objectName()).arg(slider->value()).arg(slider->isEnabled());
    for (const CustButton* button : { b.cmdGrpNum1, b.cmdGrpNum2, b.cmdGrpNum3 })
        lines << QStringLiteral("%1 %2").arg(button->objectName()).arg(button->isEnabled());
    for (const QLabel* label : { b.lblNumSel, b.lblNumDesel, b.lblNumDis, b.lblDistanzaEsemp, b.lblColRidottoNum })
        lines << label->objectName() + QLatin1Char(' ') + label->text();
    lines << QStringLiteral("cboRiduzione %1").arg(b.cboRiduzione->currentIndex());
    // Board values 1 to 90, one per number; index 0 of Numeri is never read.
    QString board = QStringLiteral("oNumeri");
    for (qint64 n = 1; n <= 90; ++n)
        board += QLatin1Char(' ') + QString::number(b.oNumeri->Numeri[static_cast<size_t>(n)]);
    lines << board;
    return lines.join(QLatin1Char('\n')).toStdString();
}

/// Columns as text, one "id: n1 … n6" line each, so that a failure shows them.
std::string textOf(const std::vector<ClsColonna>& columns)
{
    std::string text;
    for (const ClsColonna& c : columns) {
        // A column 5 holding 2 to 7 gives "5: 2 3 4 5 6 7" and a newline, the format the literal
        // expectations below use.
        text += std::to_string(c.ID) + ':';
        for (qint64 n : { c.Num1, c.Num2, c.Num3, c.Num4, c.Num5, c.Num6 })
            text += ' ' + std::to_string(n);
        text += '\n';
    }
    return text;
}

/// The builder's reduced list, as `textOf` writes it.
std::string reducedOf(const contCreaSistema& b)
{
    std::vector<ClsColonna> columns;
    // Copies the columns of Ridotte in their stored order, so the ids of the columns are compared
    // too.
    for (size_t i = 0; i < b.state().Ridotte.size(); ++i)
        columns.push_back(b.state().Ridotte.column(i));
    return textOf(columns);
}

std::vector<qint64> selectedOn(const contCreaSistema& b)
{
    std::vector<qint64> numbers;
    for (qint64 n = 1; n <= 90; ++n) {
        // Only the value 1 counts as selected; any other board value is left out.
        if (b.oNumeri->Numeri[static_cast<size_t>(n)] == 1)
            numbers.push_back(n);
    }
    return numbers;
}

/// The builder page beside the saved-systems page, both attached to the window's links, and the
/// builder's tab button, whose pushes are counted.
class LoadIntoBuilderTest : public SystemsPageTest
{
protected:
    // If the base SetUp failed fatally, there is no page to attach a builder to, so the builder is
    // not built.
    void SetUp() override
    {
        SystemsPageTest::SetUp();
        if (HasFatalFailure())
            return;
        // The page's load finds this builder through links.builder and pushes links.tab on a
        // successful load. tabPushes counts those pushes.
        builder = openBuilder();
        links.builder = builder.get();
        tab = std::make_unique<CustTabButton>();
        // Each Action of the tab button adds one; the tests expect one push per load that succeeds
        // and none for a refused load.
        QObject::connect(tab.get(), &CustTabButton::Action, tab.get(), [this] { ++tabPushes; });
        links.tab = tab.get();
    }
    void TearDown() override
    {
        // The maker goes first, and the tab is removed from the links before it is destroyed, so
        // the base TearDown never reaches a destroyed tab.
        maker.reset();
        links.tab = nullptr;
        tab.reset();
        SystemsPageTest::TearDown();
    }

    /// A builder opened as the main window opens it, attached to the links.
    std::unique_ptr<contCreaSistema> openBuilder()
    {
        auto b = std::make_unique<contCreaSistema>();
        contCreaSistema* raw = b.get();
        // Connected before Event_Open, so that the builder already has the links when it emits
        // Open.
        QObject::connect(raw, &contCreaSistema::Open, raw, [this, raw] { raw->setParentWindow(&links); });
        raw->Event_Open();
        // Resets every condition, so each builder starts from the same state that controlsOf
        // compares.
        raw->cmdAzzeraCondizioni->Push();
        raw->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(raw));
        return b;
    }
    static void select(contCreaSistema& b, const std::vector<qint64>& numbers)
    {
        for (qint64 n : numbers)
            b.oNumeri->SelezionaNumero(n);
        // Updates the counter labels, such as "Numeri selezionati: 12", which selection alone
        // leaves unchanged.
        b.AggiornaLabel();
    }
    static void runToTheEnd(contCreaSistema& b)
    {
        b.cmdElabora->Push();
        // A failed ASSERT here leaves only this helper; the test that called it goes on with the
        // failure already recorded.
        ASSERT_TRUE(QTest::qWaitFor([&b] { return !b.isRunning(); }, 20000));
        ASSERT_TRUE(b.state().bRidotteComplete);
    }
    /// Lists the systems with `id` selected and pushes "Crea sistema da qui...".
    void load(qint64 id)
    {
        // Lists the systems with id selected; the ASSERT checks that the page's selection really
        // is id before the load.
        page->RefreshData(id);
        ASSERT_EQ(savedsystems::wholeOf(page->selectedSystem().value(QStringLiteral("SS01_ID"))), id);
        page->cmdCaricaSistema->Push();
        // Lets the load's queued updates reach the builder before the test reads it.
        QCoreApplication::processEvents();
    }
    // The failed statement is printed, so a case that breaks the schema names itself.
    void sql(const QString& statement) { ASSERT_TRUE(userDB::uDB->SQLExecute(statement)) << statement.toStdString(); }

    // A second builder, used only by the tests that build and save a system of their own.
    std::unique_ptr<contCreaSistema> maker;
    std::unique_ptr<CustTabButton> tab;
    int tabPushes = 0;
};

TEST_F(LoadIntoBuilderTest, LoadRestoresASystemSavedByTheBuilderOnAFreshBuilder)
{
    // Another builder makes the system with every kind of condition and saves it its own way.
    maker = openBuilder();
    contCreaSistema& m = *maker;
    // Twelve numbers, the count that the restored labels report (12 selected, 78 free).
    select(m, { 3, 7, 11, 17, 22, 33, 45, 52, 60, 66, 77, 90 });
    m.cboRiduzione->setCurrentIndex(2);
    m.chkSomme->Push();
    m.txtSommaMin->setText(QStringLiteral("120"));
    m.txtSommaMax->setText(QStringLiteral("250"));
    m.chkPariDispari->Push();
    m.chkPariDisp24->Push();
    m.chkPariDisp42->Push();
    m.chkDistanzaMin->Push();
    m.sldDistanzaMin->setValue(5);
    m.chkDistanzaMax->Push();
    m.sldDistanzaMax->setValue(50);
    m.chkGrp_01_30->Push();
    m.txtGrp01_30_Max->setText(QStringLiteral("3"));
    m.chkGrp_46_90->Push();
    m.txtGrp46_90_Min->setText(QStringLiteral("2"));
    m.txtGrp46_90_Max->setText(QStringLiteral("4"));
    m.chkGemelli->Push();
    m.txtGemelliMin->setText(QStringLiteral("2"));
    m.txtGemelliMax->setText(QStringLiteral("3"));
    m.chkFissa1->Push();
    m.txtFissa1->setText(QStringLiteral("7"));
    m.chkFissa2->Push();
    // Typed as 95, the field already shows 90 before the save, as the ASSERT below checks; the
    // load must bring back that clamped value.
    m.txtFissa2->setText(QStringLiteral("95"));
    m.chkGrpNum1->Push();
    m.setUserGroup(1, true, 1, 2, { 3, 17, 45 });
    // Group 2 holds numbers but is off: it is stored off and comes back empty.
    m.setUserGroup(2, false, 1, 3, { 5, 6 });
    ASSERT_EQ(m.txtFissa2->text(), QStringLiteral("90"));
    runToTheEnd(m);
    const std::string saved = reducedOf(m);
    const size_t savedCount = m.state().Ridotte.size();
    ASSERT_GT(savedCount, 0u);
    // Pushing Return in the name dialog accepts it; the save then writes in the background, hence
    // the wait for isRunning to turn false.
    answerDialog<wNomeSistema>([&m] { m.cmdSalvaSistema->Push(); },
                               [](wNomeSistema& dialog) { QTest::keyClick(dialog.txtNome, Qt::Key_Return); });
    ASSERT_TRUE(QTest::qWaitFor([&m] { return !m.isRunning(); }, 20000)) << "the save's write never ended";
    // The save has refreshed the page through the links: its one row is the new system, and that
    // row is the one the next push loads.
    ASSERT_EQ(page->grdSistemi->RowCount(), 1);
    // Captured from the maker after the save, so the comparison takes in everything the save and
    // its refresh left on screen.
    const std::string expected = controlsOf(m);

    page->cmdCaricaSistema->Push();
    QCoreApplication::processEvents();

    const contCreaSistema& b = *builder;
    EXPECT_EQ(controlsOf(b), expected);
    // The same, spelled out, so that a control the comparison shares with a fresh builder counts.
    EXPECT_EQ(selectedOn(b), (std::vector<qint64> { 3, 7, 11, 17, 22, 33, 45, 52, 60, 66, 77, 90 }));
    EXPECT_EQ(b.lblNumSel->text(), QStringLiteral("Numeri selezionati: 12"));
    EXPECT_EQ(b.lblNumDesel->text(), QStringLiteral("Numeri liberi: 78"));
    EXPECT_EQ(b.cboRiduzione->currentIndex(), 2);
    EXPECT_TRUE(b.chkSomme->Value());
    EXPECT_EQ(b.txtSommaMin->text(), QStringLiteral("120"));
    EXPECT_EQ(b.txtSommaMax->text(), QStringLiteral("250"));
    EXPECT_TRUE(b.txtSommaMax->isEnabled());
    EXPECT_TRUE(b.chkPariDisp33->Value());
    EXPECT_FALSE(b.chkPariDisp24->Value());
    EXPECT_FALSE(b.chkPariDisp42->Value());
    EXPECT_TRUE(b.chkPariDisp60->isEnabled());
    EXPECT_EQ(b.sldDistanzaMin->value(), 5);
    EXPECT_TRUE(b.sldDistanzaMin->isEnabled());
    EXPECT_EQ(b.chkDistanzaMin->Caption(), fieldvalues::minimumDistanceCaption(5));
    EXPECT_EQ(b.lblDistanzaEsemp->text(), fieldvalues::distanceExample(5));
    EXPECT_EQ(b.sldDistanzaMax->value(), 50);
    EXPECT_EQ(b.chkDistanzaMax->Caption(), fieldvalues::maximumDistanceCaption(50));
    EXPECT_TRUE(b.chkGrp_01_30->Value());
    EXPECT_EQ(b.txtGrp01_30_Max->text(), QStringLiteral("3"));
    EXPECT_EQ(b.txtGrp46_90_Min->text(), QStringLiteral("2"));
    EXPECT_FALSE(b.chkGrp_16_30->Value());
    EXPECT_FALSE(b.txtGrp16_30_Min->isEnabled());
    EXPECT_EQ(b.txtGemelliMin->text(), QStringLiteral("2"));
    EXPECT_EQ(b.txtGemelliMax->text(), QStringLiteral("3"));
    EXPECT_TRUE(b.chkFissa1->Value());
    EXPECT_EQ(b.txtFissa1->text(), QStringLiteral("7"));
    EXPECT_TRUE(b.chkFissa2->Value());
    EXPECT_EQ(b.txtFissa2->text(), QStringLiteral("90"));
    EXPECT_TRUE(b.chkGrpNum1->Value());
    EXPECT_TRUE(b.cmdGrpNum1->isEnabled());
    EXPECT_FALSE(b.chkGrpNum2->Value());
    EXPECT_FALSE(b.cmdGrpNum2->isEnabled());

    const UserGroups& g = b.state().groups;
    EXPECT_TRUE(g.bGrpNum1);
    EXPECT_EQ(g.GrpNums1, (std::vector<qint64> { 3, 17, 45 }));
    EXPECT_EQ(g.GrpNum1Min, 1);
    EXPECT_EQ(g.GrpNum1Max, 2);
    EXPECT_FALSE(g.bGrpNum2);
    EXPECT_TRUE(g.GrpNums2.empty());
    // Group 2 was set off with a minimum of 1 and a maximum of 3; the loaded group 2 has 0 and 1
    // and no numbers.
    EXPECT_EQ(g.GrpNum2Min, 0);
    EXPECT_EQ(g.GrpNum2Max, 1);
    EXPECT_FALSE(g.bGrpNum3);

    EXPECT_EQ(reducedOf(b), saved);
    EXPECT_EQ(b.grdSistema->RowCount(), static_cast<int>(savedCount));
    EXPECT_EQ(b.lblColRidottoNum->text(), QString::number(savedCount));
    EXPECT_TRUE(b.state().bRidotteComplete);
    // The loaded columns are shown, but the flag asks the next run to build the system again from
    // the loaded conditions.
    EXPECT_TRUE(b.state().bSistemaDaRiElaborare);
    EXPECT_EQ(tabPushes, 1);
    EXPECT_TRUE(tab->Selected());
    EXPECT_EQ(fakes::dialogs().calls().size(), 1u) << "only the run's own message";
}

TEST_F(LoadIntoBuilderTest, LoadReplacesTheBuilderWholeAndTwiceTheSameSystemGivesTheSameState)
{
    SS01_SISTEMI a = header(QStringLiteral("A"), QDate(2024, 5, 2), QStringLiteral("1,2,3,4,5,6,7,8"));
    a.SS01_SOMMA_MIN_MAX = 1;
    a.SS01_SOMMA_MIN_VAL = 120;
    a.SS01_SOMMA_MAX_VAL = 250;
    a.SS01_GRP_01_15 = 1;
    a.SS01_GRP_01_15_MIN = 2;
    a.SS01_GRP_01_15_MAX = 5;
    a.SS01_GRUPPO3 = 1;
    a.SS01_GRUPPO3_MIN = 1;
    a.SS01_GRUPPO3_MAX = 1;
    // Group numbers are stored as a dash-separated list; "1-2" comes back as {1, 2}.
    a.SS01_GRUPPO3_NUMS = QStringLiteral("1-2");
    const std::vector<ClsColonna> columnsA
        = { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 1, 2, 3, 4, 7, 8 }), column(3, { 3, 4, 5, 6, 7, 8 }) };
    const qint64 idA = save(a, columnsA);
    SS01_SISTEMI b = header(QStringLiteral("B"), QDate(2024, 5, 1), QStringLiteral("20,21,22,23,24,25,26"));
    // The stored guarantee index 3 selects entry 3 of cboRiduzione when B is loaded.
    b.SS01_IDX_GARANZIA = 3;
    b.SS01_GEMELLI = 1;
    b.SS01_GEMELLI_MIN = 1;
    b.SS01_GEMELLI_MAX = 2;
    b.SS01_DISTANZA_MAX = 1;
    b.SS01_DISTANZA_MAX_VAL = 40;
    const std::vector<ClsColonna> columnsB = { column(1, { 20, 21, 22, 23, 24, 25 }) };
    const qint64 idB = save(b, columnsB);

    load(idA);
    const std::string afterA = controlsOf(*builder);
    ASSERT_EQ(reducedOf(*builder), textOf(columnsA));
    // The second load of A must give exactly the state of the first: nothing builds up from one
    // load to the next.
    load(idA);
    EXPECT_EQ(controlsOf(*builder), afterA);
    EXPECT_EQ(reducedOf(*builder), textOf(columnsA));
    EXPECT_EQ(builder->grdSistema->RowCount(), 3);
    EXPECT_EQ(builder->lblColRidottoNum->text(), QStringLiteral("3"));
    EXPECT_EQ(builder->state().groups.GrpNums3, (std::vector<qint64> { 1, 2 }));

    load(idB);
    const contCreaSistema& p = *builder;
    EXPECT_EQ(selectedOn(p), (std::vector<qint64> { 20, 21, 22, 23, 24, 25, 26 }));
    EXPECT_EQ(reducedOf(p), textOf(columnsB));
    EXPECT_EQ(p.grdSistema->RowCount(), 1);
    EXPECT_EQ(p.lblColRidottoNum->text(), QStringLiteral("1"));
    EXPECT_EQ(p.cboRiduzione->currentIndex(), 3);
    // A condition off in B: its box unticked, its fields disabled, A's texts left in them.
    EXPECT_FALSE(p.chkSomme->Value());
    EXPECT_FALSE(p.txtSommaMin->isEnabled());
    EXPECT_EQ(p.txtSommaMin->text(), QStringLiteral("120"));
    EXPECT_EQ(p.txtSommaMax->text(), QStringLiteral("250"));
    EXPECT_FALSE(p.chkGrp_01_15->Value());
    EXPECT_FALSE(p.chkGrpNum3->Value());
    EXPECT_FALSE(p.state().groups.bGrpNum3);
    EXPECT_TRUE(p.state().groups.GrpNums3.empty());
    EXPECT_TRUE(p.chkGemelli->Value());
    EXPECT_EQ(p.txtGemelliMax->text(), QStringLiteral("2"));
    EXPECT_TRUE(p.chkDistanzaMax->Value());
    EXPECT_EQ(p.sldDistanzaMax->value(), 40);
    EXPECT_FALSE(p.chkDistanzaMin->Value());
    // Three loads, three tab pushes, and no message.
    EXPECT_EQ(tabPushes, 3);
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

TEST_F(LoadIntoBuilderTest, LoadOfASystemWithoutColumnsRestoresTheRestAndEmptiesTheList)
{
    const qint64 withColumns = save(header(QStringLiteral("Pieno"), QDate(2024, 5, 2)),
                                    { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 2, 3, 4, 5, 6, 7 }) });
    SS01_SISTEMI h = header(QStringLiteral("Vuoto"), QDate(2024, 5, 1), QStringLiteral("10,20,30,40,50,60"));
    h.SS01_GEMELLI = 1;
    h.SS01_GEMELLI_MIN = 0;
    h.SS01_GEMELLI_MAX = 1;
    // The header alone, with no column rows stored for it.
    const qint64 empty = save(h, {});
    load(withColumns);
    ASSERT_EQ(builder->grdSistema->RowCount(), 2);

    load(empty);
    EXPECT_TRUE(builder->state().Ridotte.empty());
    // An empty list still counts as complete.
    EXPECT_TRUE(builder->state().bRidotteComplete);
    EXPECT_EQ(builder->grdSistema->RowCount(), 0);
    EXPECT_EQ(builder->lblColRidottoNum->text(), QStringLiteral("0"));
    EXPECT_EQ(selectedOn(*builder), (std::vector<qint64> { 10, 20, 30, 40, 50, 60 }));
    EXPECT_TRUE(builder->chkGemelli->Value());
    EXPECT_EQ(builder->txtGemelliMin->text(), QStringLiteral("0"));
    // One tab push for each of the two loads.
    EXPECT_EQ(tabPushes, 2);
}

TEST_F(LoadIntoBuilderTest, LoadAppliesTheFixedNumberRuleAndReadsOnlyFlagOneAsOn)
{
    const struct
    {
        qint64 flag;
        qint64 number;
        bool ticked;
        const char* text;
    } cases[] = {
        { 1, 7, true, "7" },   { 1, 95, true, "90" }, { 1, 0, false, "0" },
        { 1, -4, false, "0" }, { 2, 7, false, "0" },  { -1, 7, false, "0" },
    };
    for (const auto& c : cases) {
        // A fresh system for each case, so one case's stored values never reach the next.
        const qint64 id = save(header(QStringLiteral("Fisse"), QDate(2024, 5, 1)), { column(1, { 1, 2, 3, 4, 5, 6 }) });
        // Written past the record's own fields, as another program might have stored them.
        sql(QStringLiteral("update SS01_SISTEMI set SS01_FISSA1 = %1, SS01_FISSA1_NUM = %2, SS01_FISSA2 = %1, "
                           "SS01_FISSA2_NUM = %2 where SS01_ID = %3")
                .arg(c.flag)
                .arg(c.number)
                .arg(id));
        // The fields start from another system's fixed numbers.
        builder->chkFissa1->setValue(true);
        // The field starts at 33, so a load that left the field untouched shows up as "33".
        builder->txtFissa1->setText(QStringLiteral("33"));
        load(id);
        const std::string at = "flag " + std::to_string(c.flag) + ", number " + std::to_string(c.number);
        // Both fixed numbers hold the same flag and number in every case, so each case is checked
        // on both pairs.
        for (auto [box, field] : { std::pair { builder->chkFissa1, builder->txtFissa1 },
                                   std::pair { builder->chkFissa2, builder->txtFissa2 } }) {
            EXPECT_EQ(box->Value(), c.ticked) << at;
            EXPECT_EQ(field->text(), QString::fromLatin1(c.text)) << at;
            EXPECT_EQ(field->isEnabled(), c.ticked) << at;
        }
    }
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

TEST_F(LoadIntoBuilderTest, LoadBringsAStoredValueBeyondItsFieldWithinRangeWhole)
{
    // Longer than the field holds: the value is guarded whole, never cut to its first digits.
    const struct
    {
        void (*set)(SS01_SISTEMI&);
        const char* box;
        bool ticked;
        const char* field;
        const char* text;
    } cases[] = {
        { [](SS01_SISTEMI& h) { h.SS01_SOMMA_MIN_MAX = 1, h.SS01_SOMMA_MAX_VAL = 1200; }, "chkSomme", true,
          "txtSommaMax", "999" },
        { [](SS01_SISTEMI& h) { h.SS01_SOMMA_MIN_MAX = 1, h.SS01_SOMMA_MIN_VAL = -1200; }, "chkSomme", true,
          "txtSommaMin", "0" },
        { [](SS01_SISTEMI& h) { h.SS01_FISSA1 = 1, h.SS01_FISSA1_NUM = 123; }, "chkFissa1", true, "txtFissa1", "90" },
        { [](SS01_SISTEMI& h) { h.SS01_FISSA2 = 1, h.SS01_FISSA2_NUM = -123; }, "chkFissa2", false, "txtFissa2", "0" },
        { [](SS01_SISTEMI& h) { h.SS01_GEMELLI = 1, h.SS01_GEMELLI_MAX = 100; }, "chkGemelli", true, "txtGemelliMax",
          "8" },
        { [](SS01_SISTEMI& h) { h.SS01_GRP_31_60 = 1, h.SS01_GRP_31_60_MAX = 100; }, "chkGrp_31_60", true,
          "txtGrp31_60_Max", "6" },
    };
    for (const auto& c : cases) {
        SS01_SISTEMI h = header(QStringLiteral("Fuori misura"), QDate(2024, 5, 1));
        c.set(h);
        load(save(h, { column(1, { 1, 2, 3, 4, 5, 6 }) }));
        // Looked up by object name, so each case names its box and field as plain text.
        const auto* box = builder->findChild<contCheckBox*>(QString::fromLatin1(c.box));
        const auto* field = builder->findChild<TextField*>(QString::fromLatin1(c.field));
        ASSERT_TRUE(box && field) << c.field;
        EXPECT_EQ(box->Value(), c.ticked) << c.field;
        EXPECT_EQ(field->text(), QString::fromLatin1(c.text)) << c.field;
    }
    // The fields' own limits are back.
    EXPECT_EQ(builder->txtFissa1->maxLength(), 2);
    EXPECT_EQ(builder->txtSommaMax->maxLength(), 3);
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

TEST_F(LoadIntoBuilderTest, LoadRefusesADamagedSystemAndLeavesTheBuilderAsItWas)
{
    const struct
    {
        const char* damage;
        const char* explanation;
    } cases[] = {
        { "update SS01_SISTEMI set SS01_NUMERI = '1,2,95,4,5,6,7' where SS01_ID = %1", "Tra i numeri giocati c'è 95." },
        { "update SS01_SISTEMI set SS01_NUMERI = '0,2,3,4,5,6,7' where SS01_ID = %1", "Tra i numeri giocati c'è 0." },
        { "update SS01_SISTEMI set SS01_IDX_GARANZIA = 7 where SS01_ID = %1", "La garanzia ha l'indice 7." },
        { "update SS01_SISTEMI set SS01_IDX_GARANZIA = -1 where SS01_ID = %1", "La garanzia ha l'indice -1." },
        { "update SS01_SISTEMI set SS01_GRUPPO2_NUMS = '3-91' where SS01_ID = %1",
          "Il gruppo 2 contiene il numero 91." },
        { "update SS02_COLONNE set SS02_NUM1 = 0 where SS02_ID_SS01 = %1 and SS02_NCOL = 2",
          "La colonna 2 contiene un numero fuori da 1-90." },
        { "update SS02_COLONNE set SS02_NUM6 = 91 where SS02_ID_SS01 = %1 and SS02_NCOL = 1",
          "La colonna 1 contiene un numero fuori da 1-90." },
        // Last: the column stays dropped for every later system.
        { "alter table SS01_SISTEMI drop column SS01_GEMELLI_MAX", "Manca il dato SS01_GEMELLI_MAX." },
    };
    // A state of its own, number 50 selected, the sum condition at 150 and group 2 on, which a
    // refused load must leave exactly as it is.
    builder->oNumeri->SelezionaNumero(50);
    builder->AggiornaLabel();
    builder->chkSomme->Push();
    builder->txtSommaMin->setText(QStringLiteral("150"));
    builder->chkGrpNum2->Push();
    const std::string before = controlsOf(*builder);

    for (const auto& c : cases) {
        SS01_SISTEMI h = header(QStringLiteral("Danneggiato"), QDate(2024, 5, 1));
        h.SS01_GEMELLI = 1;
        // Each case damages a new system with two columns, so damage to column 1 or column 2 can
        // be made.
        const qint64 id = save(h, { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 2, 3, 4, 5, 6, 7 }) });
        const QString damage = QString::fromLatin1(c.damage);
        // Only the statements that contain %1 get the system's id; the alter table statement has
        // none.
        sql(damage.contains(QLatin1String("%1")) ? damage.arg(id) : damage);
        // The dialog log is cleared per case, so exactly one message is expected from each load.
        fakes::dialogs().reset();
        load(id);
        ASSERT_EQ(fakes::dialogs().calls().size(), 1u) << c.damage;
        const fakes::DialogCall& call = fakes::dialogs().calls()[0];
        EXPECT_EQ(call.title, kLoadTitle);
        EXPECT_EQ(call.message, QStringLiteral("Il sistema salvato è danneggiato e non si può caricare."));
        EXPECT_EQ(call.explanation, QString::fromUtf8(c.explanation));
        EXPECT_EQ(controlsOf(*builder), before) << c.damage;
        // A refused load also leaves the reduced list empty and incomplete, as the fresh builder
        // had it, and keeps group 2 on.
        EXPECT_TRUE(builder->state().Ridotte.empty()) << c.damage;
        EXPECT_FALSE(builder->state().bRidotteComplete) << c.damage;
        EXPECT_TRUE(builder->state().groups.bGrpNum2) << c.damage;
    }
    // No refused load pushes the tab.
    EXPECT_EQ(tabPushes, 0);
}

TEST_F(LoadIntoBuilderTest, LoadIsRefusedWhileTheBuilderRuns)
{
    const qint64 id = save(header(QStringLiteral("Sette"), QDate(2024, 5, 1)), { column(1, { 1, 2, 3, 4, 5, 6 }) });
    page->RefreshData(id);
    // 40 numbers: 3,838,380 columns, far more than the load takes.
    for (qint64 n = 11; n <= 50; ++n)
        builder->oNumeri->SelezionaNumero(n);
    builder->AggiornaLabel();
    builder->chkPariDispari->Push();
    builder->cmdElabora->Push();
    // A non-empty Matrice shows that the run has started building; the load is pushed while the
    // run is still busy.
    ASSERT_TRUE(QTest::qWaitFor([this] { return builder->state().Matrice.size() > 0; }, 5000));
    ASSERT_TRUE(builder->isRunning());
    const std::string running = controlsOf(*builder);

    page->cmdCaricaSistema->Push();
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].title, kLoadTitle);
    // The refusal tells only that the system was not loaded, and the running builder keeps its
    // controls and its empty reduced list.
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Il sistema non è stato caricato."));
    EXPECT_EQ(controlsOf(*builder), running);
    EXPECT_TRUE(builder->isRunning());
    EXPECT_TRUE(builder->state().Ridotte.empty());
    EXPECT_EQ(tabPushes, 0);

    builder->cmdFerma->Push();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !builder->isRunning(); }, 20000));
    // Stopping the run brings its own message, and the 40 selected numbers stay.
    EXPECT_EQ(fakes::dialogs().calls().back().message, QStringLiteral("Elaborazione annullata"));
    EXPECT_EQ(selectedOn(*builder).size(), 40u);
}

TEST_F(LoadIntoBuilderTest, LoadLeavesTheSystemToBeBuiltAnewByTheNextRun)
{
    // A finished run of other numbers: nothing to build anew until the load.
    select(*builder, { 11, 12, 13, 14, 15, 16, 17 });
    runToTheEnd(*builder);
    // A finished run leaves nothing to build again.
    ASSERT_FALSE(builder->state().bSistemaDaRiElaborare);
    SS01_SISTEMI h = header(QStringLiteral("G5"), QDate(2024, 5, 1));
    h.SS01_IDX_GARANZIA = 1;
    h.SS01_GARANZIA_DEL = 5;
    // A system stored with guarantee index 1 and a guarantee of 5, over the numbers 1 to 7 (the
    // next run checks that its columns hold only 1 to 7).
    load(save(h, { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 2, 3, 4, 5, 6, 7 }) }));
    ASSERT_TRUE(builder->state().bSistemaDaRiElaborare);

    runToTheEnd(*builder);
    const BuilderState& s = builder->state();
    // Seven numbers give 7 six-number columns in the integral system, and all of them pass the
    // conditions.
    EXPECT_EQ(s.Integrali.size(), 7u);
    ASSERT_EQ(s.Condizionate.size(), 7u);
    for (size_t i = 0; i < s.Condizionate.size(); ++i) {
        for (std::uint8_t n : s.Condizionate[i])
            EXPECT_TRUE(n >= 1 && n <= 7) << int(n);
    }
    // The reduced list made anew from 1..7 with the stored guarantee of 5: one column covers them.
    EXPECT_EQ(s.iGaranziaRidotto, 1);
    EXPECT_EQ(s.Ridotte.size(), 1u);
    for (size_t i = 0; i < s.Ridotte.size(); ++i) {
        for (std::uint8_t n : s.Ridotte[i])
            EXPECT_TRUE(n >= 1 && n <= 7) << int(n);
    }
    EXPECT_EQ(builder->lblColRidottoNum->text(), QString::number(s.Ridotte.size()));
}

TEST_F(LoadIntoBuilderTest, EveryConditionTheBuilderSavesComesBackWithItsOwnValue)
{
    // Every condition on, each field at a value of its own that is not the reset's, so that a value
    // stored in the wrong column or read back into the wrong field shows.
    maker = openBuilder();
    contCreaSistema& m = *maker;
    const std::vector<qint64> numbers { 3, 7, 17, 22, 33, 45, 60, 66, 81 };
    select(m, numbers);
    m.cboRiduzione->setCurrentIndex(3);
    m.chkSomme->Push();
    m.txtSommaMin->setText(QStringLiteral("131"));
    m.txtSommaMax->setText(QStringLiteral("242"));
    m.chkPariDispari->Push();
    contCheckBox* const makerSplits[] = { m.chkPariDisp06, m.chkPariDisp15, m.chkPariDisp24, m.chkPariDisp33,
                                          m.chkPariDisp42, m.chkPariDisp51, m.chkPariDisp60 };
    // Three split boxes are pushed, so the set of boxes that are on differs from the reset's.
    for (contCheckBox* flip : { m.chkPariDisp06, m.chkPariDisp33, m.chkPariDisp60 })
        flip->Push();
    std::vector<bool> splitsOn;
    for (const contCheckBox* box : makerSplits)
        splitsOn.push_back(box->Value());
    // At least one split is on and one is off, so a split read back into the wrong box shows.
    ASSERT_NE(std::count(splitsOn.begin(), splitsOn.end(), true), 0);
    ASSERT_NE(std::count(splitsOn.begin(), splitsOn.end(), false), 0);
    m.chkDistanzaMin->Push();
    m.sldDistanzaMin->setValue(6);
    m.chkDistanzaMax->Push();
    m.sldDistanzaMax->setValue(45);
    // The loaded table below is read by the same index as this one, so both must list the ranges
    // in the same order.
    const struct
    {
        contCheckBox* box;
        TextField* min;
        TextField* max;
        const char* minText;
        const char* maxText;
    } ranges[] = {
        { m.chkGrp_01_15, m.txtGrp01_15_Min, m.txtGrp01_15_Max, "0", "3" },
        { m.chkGrp_16_30, m.txtGrp16_30_Min, m.txtGrp16_30_Max, "0", "4" },
        { m.chkGrp_31_45, m.txtGrp31_45_Min, m.txtGrp31_45_Max, "0", "5" },
        { m.chkGrp_46_60, m.txtGrp46_60_Min, m.txtGrp46_60_Max, "0", "6" },
        { m.chkGrp_61_75, m.txtGrp61_75_Min, m.txtGrp61_75_Max, "2", "3" },
        { m.chkGrp_76_90, m.txtGrp76_90_Min, m.txtGrp76_90_Max, "2", "4" },
        { m.chkGrp_01_30, m.txtGrp01_30_Min, m.txtGrp01_30_Max, "2", "5" },
        { m.chkGrp_31_60, m.txtGrp31_60_Min, m.txtGrp31_60_Max, "2", "6" },
        { m.chkGrp_61_90, m.txtGrp61_90_Min, m.txtGrp61_90_Max, "3", "5" },
        { m.chkGrp_01_45, m.txtGrp01_45_Min, m.txtGrp01_45_Max, "0", "2" },
        { m.chkGrp_46_90, m.txtGrp46_90_Min, m.txtGrp46_90_Max, "3", "6" },
    };
    for (const auto& r : ranges) {
        r.box->Push();
        r.min->setText(QString::fromLatin1(r.minText));
        r.max->setText(QString::fromLatin1(r.maxText));
        // Checks that each field took its text as typed, so the expected values are the ones
        // actually saved.
        ASSERT_TRUE(r.box->Value()) << r.box->objectName().toStdString();
        ASSERT_EQ(r.min->text(), QString::fromLatin1(r.minText)) << r.min->objectName().toStdString();
        ASSERT_EQ(r.max->text(), QString::fromLatin1(r.maxText)) << r.max->objectName().toStdString();
    }
    m.chkGemelli->Push();
    m.txtGemelliMin->setText(QStringLiteral("0"));
    m.txtGemelliMax->setText(QStringLiteral("3"));
    m.chkFissa1->Push();
    m.txtFissa1->setText(QStringLiteral("17"));
    m.chkFissa2->Push();
    m.txtFissa2->setText(QStringLiteral("66"));
    m.chkGrpNum1->Push();
    // The three groups differ in their numbers, minimum and maximum, so a group read back into
    // another shows.
    m.setUserGroup(1, true, 1, 2, { 3, 17, 45 });
    m.chkGrpNum2->Push();
    m.setUserGroup(2, true, 0, 3, { 22, 60 });
    m.chkGrpNum3->Push();
    m.setUserGroup(3, true, 2, 4, { 7, 33, 66, 81 });
    runToTheEnd(m);
    const std::string saved = reducedOf(m);
    answerDialog<wNomeSistema>([&m] { m.cmdSalvaSistema->Push(); },
                               [](wNomeSistema& dialog) { QTest::keyClick(dialog.txtNome, Qt::Key_Return); });
    ASSERT_TRUE(QTest::qWaitFor([&m] { return !m.isRunning(); }, 20000)) << "the save's write never ended";
    ASSERT_EQ(page->grdSistemi->RowCount(), 1);
    const std::string expected = controlsOf(m);

    page->cmdCaricaSistema->Push();
    QCoreApplication::processEvents();

    const contCreaSistema& b = *builder;
    EXPECT_EQ(controlsOf(b), expected);
    EXPECT_EQ(reducedOf(b), saved);
    EXPECT_EQ(selectedOn(b), numbers);
    EXPECT_EQ(b.cboRiduzione->currentIndex(), 3);
    EXPECT_TRUE(b.chkSomme->Value());
    EXPECT_EQ(b.txtSommaMin->text(), QStringLiteral("131"));
    EXPECT_EQ(b.txtSommaMax->text(), QStringLiteral("242"));
    EXPECT_TRUE(b.chkPariDispari->Value());
    const contCheckBox* const splits[] = { b.chkPariDisp06, b.chkPariDisp15, b.chkPariDisp24, b.chkPariDisp33,
                                           b.chkPariDisp42, b.chkPariDisp51, b.chkPariDisp60 };
    for (size_t k = 0; k < std::size(splits); ++k)
        EXPECT_EQ(splits[k]->Value(), splitsOn[k]) << splits[k]->objectName().toStdString();
    EXPECT_TRUE(b.chkDistanzaMin->Value());
    EXPECT_EQ(b.sldDistanzaMin->value(), 6);
    EXPECT_TRUE(b.chkDistanzaMax->Value());
    EXPECT_EQ(b.sldDistanzaMax->value(), 45);
    const struct
    {
        const contCheckBox* box;
        const TextField* min;
        const TextField* max;
    } loaded[] = {
        { b.chkGrp_01_15, b.txtGrp01_15_Min, b.txtGrp01_15_Max }, { b.chkGrp_16_30, b.txtGrp16_30_Min, b.txtGrp16_30_Max },
        { b.chkGrp_31_45, b.txtGrp31_45_Min, b.txtGrp31_45_Max }, { b.chkGrp_46_60, b.txtGrp46_60_Min, b.txtGrp46_60_Max },
        { b.chkGrp_61_75, b.txtGrp61_75_Min, b.txtGrp61_75_Max }, { b.chkGrp_76_90, b.txtGrp76_90_Min, b.txtGrp76_90_Max },
        { b.chkGrp_01_30, b.txtGrp01_30_Min, b.txtGrp01_30_Max }, { b.chkGrp_31_60, b.txtGrp31_60_Min, b.txtGrp31_60_Max },
        { b.chkGrp_61_90, b.txtGrp61_90_Min, b.txtGrp61_90_Max }, { b.chkGrp_01_45, b.txtGrp01_45_Min, b.txtGrp01_45_Max },
        { b.chkGrp_46_90, b.txtGrp46_90_Min, b.txtGrp46_90_Max },
    };
    for (size_t k = 0; k < std::size(loaded); ++k) {
        SCOPED_TRACE(loaded[k].box->objectName().toStdString());
        EXPECT_TRUE(loaded[k].box->Value());
        EXPECT_EQ(loaded[k].min->text(), QString::fromLatin1(ranges[k].minText));
        EXPECT_EQ(loaded[k].max->text(), QString::fromLatin1(ranges[k].maxText));
    }
    EXPECT_TRUE(b.chkGemelli->Value());
    EXPECT_EQ(b.txtGemelliMin->text(), QStringLiteral("0"));
    EXPECT_EQ(b.txtGemelliMax->text(), QStringLiteral("3"));
    EXPECT_TRUE(b.chkFissa1->Value());
    EXPECT_EQ(b.txtFissa1->text(), QStringLiteral("17"));
    EXPECT_TRUE(b.chkFissa2->Value());
    EXPECT_EQ(b.txtFissa2->text(), QStringLiteral("66"));
    for (const contCheckBox* box : { b.chkGrpNum1, b.chkGrpNum2, b.chkGrpNum3 })
        EXPECT_TRUE(box->Value()) << box->objectName().toStdString();
    const UserGroups& g = b.state().groups;
    EXPECT_TRUE(g.bGrpNum1);
    EXPECT_EQ(g.GrpNums1, (std::vector<qint64> { 3, 17, 45 }));
    EXPECT_EQ(g.GrpNum1Min, 1);
    EXPECT_EQ(g.GrpNum1Max, 2);
    EXPECT_TRUE(g.bGrpNum2);
    EXPECT_EQ(g.GrpNums2, (std::vector<qint64> { 22, 60 }));
    EXPECT_EQ(g.GrpNum2Min, 0);
    EXPECT_EQ(g.GrpNum2Max, 3);
    EXPECT_TRUE(g.bGrpNum3);
    EXPECT_EQ(g.GrpNums3, (std::vector<qint64> { 7, 33, 66, 81 }));
    EXPECT_EQ(g.GrpNum3Min, 2);
    EXPECT_EQ(g.GrpNum3Max, 4);
}

TEST_F(LoadIntoBuilderTest, LoadKeepsTheStoredColumnNumbersOnScreenAndInTheNextSave)
{
    const qint64 id = save(header(QStringLiteral("Buchi"), QDate(2024, 5, 1)),
                           { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 1, 2, 3, 4, 5, 7 }),
                             column(5, { 2, 3, 4, 5, 6, 7 }) });
    load(id);
    // The page's grid and the builder's show the stored column number, 5°, not the row position.
    EXPECT_EQ(page->grdColonne->Cell(2, 0), QStringLiteral("5°"));
    ASSERT_EQ(builder->grdSistema->RowCount(), 3);
    EXPECT_EQ(builder->grdSistema->Cell(0, 0), QStringLiteral("1°"));
    EXPECT_EQ(builder->grdSistema->Cell(1, 0), QStringLiteral("2°"));
    EXPECT_EQ(builder->grdSistema->Cell(2, 0), QStringLiteral("5°"));
    EXPECT_EQ(builder->grdSistema->Cell(2, 6), QStringLiteral("7"));

    answerDialog<wNomeSistema>([this] { builder->cmdSalvaSistema->Push(); },
                               [](wNomeSistema& dialog) { QTest::keyClick(dialog.txtNome, Qt::Key_Return); });
    ASSERT_TRUE(QTest::qWaitFor([this] { return !builder->isRunning(); }, 20000)) << "the save's write never ended";
    const qint64 again = savedsystems::wholeOf(page->selectedSystem().value(QStringLiteral("SS01_ID")));
    // The save writes a new system rather than overwriting the loaded one.
    ASSERT_NE(again, id);
    const std::vector<ClsColonna> stored = testcolumns::storedColumns(again);
    // The new system keeps the column numbers 1, 2 and 5.
    EXPECT_EQ(textOf(stored), "1: 1 2 3 4 5 6\n2: 1 2 3 4 5 7\n5: 2 3 4 5 6 7\n");

    // A run of the builder numbers its own columns from 1 again.
    runToTheEnd(*builder);
    builder->cmdVisualRidotto->Push();
    // The run's own reduced list has seven rows, numbered 1° to 7°.
    ASSERT_EQ(builder->grdSistema->RowCount(), 7);
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(builder->grdSistema->Cell(row, 0), QString::number(row + 1) + QStringLiteral("°")) << row;
}

TEST_F(LoadIntoBuilderTest, LoadShowsTheLoadedSystemsCountsInPlaceOfTheLastRuns)
{
    // A finished run of ten numbers leaves its counts and times on the page.
    select(*builder, { 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 });
    builder->cboRiduzione->setCurrentIndex(2);
    runToTheEnd(*builder);
    // Ten numbers give 210 integral columns, the C(10,6) count left on the page by the run.
    ASSERT_EQ(builder->lblColIntegraliNum->text(), QStringLiteral("210"));
    ASSERT_TRUE(builder->lblColSistInt->text().startsWith(QStringLiteral("Sistema integrale: (")));

    SS01_SISTEMI reduced = header(QStringLiteral("G4"), QDate(2024, 5, 2));
    reduced.SS01_IDX_GARANZIA = 2;
    reduced.SS01_GARANZIA_DEL = 4;
    const qint64 g4 = save(reduced, { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 2, 3, 4, 5, 6, 7 }) });
    const qint64 integral = save(header(QStringLiteral("Integrale"), QDate(2024, 5, 1)),
                                 { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 1, 2, 3, 4, 5, 7 }),
                                   column(3, { 1, 2, 3, 4, 6, 7 }) });
    const struct
    {
        qint64 id;
        const char* integralCount;
        const char* reducedCount;
    } cases[] = { { g4, "0", "2" }, { integral, "3", "3" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        load(c.id);
        EXPECT_EQ(builder->lblColMatriceNum->text(), QStringLiteral("0"));
        EXPECT_EQ(builder->lblColIntegraliNum->text(), QString::fromLatin1(c.integralCount));
        EXPECT_EQ(builder->lblColCondizionateNum->text(), QStringLiteral("0"));
        EXPECT_EQ(builder->lblColRidottoNum->text(), QString::fromLatin1(c.reducedCount));
        // The load puts back the plain captions, without the counts and times the run wrote into
        // them.
        EXPECT_EQ(builder->lblColSistMat->text(), QStringLiteral("Matrice:"));
        EXPECT_EQ(builder->lblColSistInt->text(), QStringLiteral("Colonne integrale:"));
        EXPECT_EQ(builder->lblColSistCond->text(), QStringLiteral("Colonne condizionato:"));
        EXPECT_EQ(builder->lblColSistRid->text(), QStringLiteral("Colonne ridotto:"));
    }
}

TEST_F(LoadIntoBuilderTest, LoadTakesThePagesColumnsOnlyWhileTheyAreTheStoredOnes)
{
    const qint64 id = save(header(QStringLiteral("Tre"), QDate(2024, 5, 1)),
                           { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 1, 2, 3, 4, 5, 7 }),
                             column(3, { 2, 3, 4, 5, 6, 7 }) });
    page->RefreshData(id);
    // The page now holds the three stored columns.
    ASSERT_EQ(page->Ridotte().size(), 3u);

    // The same count stored: the page's columns are taken as they are, not read again.
    sql(QStringLiteral("update SS02_COLONNE set SS02_NUM6 = 8 where SS02_ID_SS01 = %1 and SS02_NCOL = 3").arg(id));
    page->cmdCaricaSistema->Push();
    QCoreApplication::processEvents();
    EXPECT_EQ(reducedOf(*builder), textOf(page->Ridotte()));
    // The builder shows 7, the page's value, not the stored 8: with equal counts the page's
    // columns are used.
    EXPECT_EQ(reducedOf(*builder), "1: 1 2 3 4 5 6\n2: 1 2 3 4 5 7\n3: 2 3 4 5 6 7\n");

    // A column more or less since the page read them: the load reads the stored ones.
    sql(QStringLiteral("delete from SS02_COLONNE where SS02_ID_SS01 = %1 and SS02_NCOL = 2").arg(id));
    page->cmdCaricaSistema->Push();
    QCoreApplication::processEvents();
    EXPECT_EQ(reducedOf(*builder), "1: 1 2 3 4 5 6\n3: 2 3 4 5 6 8\n");
    EXPECT_EQ(builder->lblColRidottoNum->text(), QStringLiteral("2"));
    EXPECT_EQ(tabPushes, 2);
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

TEST_F(LoadIntoBuilderTest, AFailedReadOfTheColumnsIsToldAndChangesNothing)
{
    const qint64 a = save(header(QStringLiteral("A"), QDate(2024, 5, 2), QStringLiteral("1,2,3,4,5,6,7")),
                          { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 2, 3, 4, 5, 6, 7 }) });
    const qint64 b = save(header(QStringLiteral("B"), QDate(2024, 5, 1), QStringLiteral("20,21,22,23,24,25")),
                          { column(1, { 20, 21, 22, 23, 24, 25 }) });
    load(a);
    const std::string before = controlsOf(*builder);
    const std::string reducedBefore = reducedOf(*builder);

    // The page holds B's columns, then the table cannot be read any more.
    page->RefreshData(b);
    ASSERT_EQ(page->Ridotte().size(), 1u);
    // With the columns table renamed, every later read of the columns fails.
    sql(QStringLiteral("alter table SS02_COLONNE rename to SS02_ALTROVE"));
    fakes::dialogs().reset();
    page->cmdCaricaSistema->Push();
    QCoreApplication::processEvents();
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].title, kLoadTitle);
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Il sistema non è stato caricato."));
    EXPECT_EQ(controlsOf(*builder), before);
    EXPECT_EQ(reducedOf(*builder), reducedBefore);
    EXPECT_EQ(builder->grdSistema->RowCount(), 2);
    // The only tab push is the one from the first load of A.
    EXPECT_EQ(tabPushes, 1);

    // Selecting A now: the page keeps B's columns and refuses every command on them.
    fakes::dialogs().reset();
    page->RefreshData(a);
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    // The page refuses to refresh and keeps B's columns, with cmdCaricaSistema disabled.
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Le colonne del sistema non si possono leggere."));
    EXPECT_FALSE(page->cmdCaricaSistema->isEnabled());
    QTest::mouseClick(page->cmdCaricaSistema, Qt::LeftButton);
    // Clicking the disabled button shows nothing.
    EXPECT_EQ(fakes::dialogs().calls().size(), 1u);
    // Calling the load directly still refuses, with the same message as before, and the builder is
    // unchanged.
    page->CaricaSistemaInCreaSistemi();
    ASSERT_EQ(fakes::dialogs().calls().size(), 2u);
    EXPECT_EQ(fakes::dialogs().calls()[1].message, QStringLiteral("Il sistema non è stato caricato."));
    EXPECT_EQ(controlsOf(*builder), before);
    EXPECT_EQ(reducedOf(*builder), reducedBefore);
    EXPECT_EQ(tabPushes, 1);
}

} // namespace
