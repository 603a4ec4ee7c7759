// The result grid: filled on request from the reduced system, painted with the conditions' marks.

#include "contCreaSistema.h"

#include "CustButton.h"
#include "FieldValues.h"
#include "ListGrid.h"
#include "Numbers90.h"
#include "ResultGrid.h"
#include "TextField.h"
#include "contCheckBox.h"
#include "mFunz.h"

#include <QComboBox>

// Sets up the result grid and the paths that fill and paint it. Each painted cell asks
// shownNumbers for its row's numbers and gets a fresh PaintContext, so the marks follow the
// condition snapshot, the user groups and the current fixed-number fields. VisualizzaRidotto shows
// m_state.Ridotte only when a whole reduced system exists. appendSavedColumns adds loaded columns
// to that list and records the same baseline that a finished run records.
void contCreaSistema::grdSistema_Open()
{
    resultgrid::setUp(*grdSistema);
    grdSistema->CellBackgroundPaint = [this](QPainter& g, const QRect& cell, int row, int column, bool selected) {
        return resultgrid::paintBackground(g, cell, row, column, selected, shownNumbers(row), paintContext());
    };
    grdSistema->CellTextPaint
        = [this](QPainter&, const QRect&, int row, int column, bool selected, QColor& colour, QFont& font) {
              return resultgrid::paintText(column, selected, shownNumbers(row), paintContext(), colour, font);
          };
    connect(cmdVisualRidotto, &CustButton::Action, this, &contCreaSistema::cmdVisualRidotto_Action);
}

// The grid's source is checked with dynamic_cast. No source, or a source of any other type, gives
// nullptr, and that nullptr is handed to both painters.
const ColumnNumbers* contCreaSistema::shownNumbers(int row) const
{
    const auto* rows = dynamic_cast<const resultgrid::ResultGridSource*>(grdSistema->source().get());
    return rows ? rows->numbersAt(row) : nullptr;
}

// Built again for every painted cell. The flags come from the snapshot taken when the run started,
// but the fixed numbers are read from the text fields as they are now.
resultgrid::PaintContext contCreaSistema::paintContext() const
{
    resultgrid::PaintContext context;
    context.colours = gridColours();
    context.bGemelli = m_state.conditions.bGemelli;
    context.bUsaFissa1 = m_state.conditions.bUsaFissa1;
    context.bUsaFissa2 = m_state.conditions.bUsaFissa2;
    context.fissa1 = fieldvalues::readNumber(txtFissa1->text());
    context.fissa2 = fieldvalues::readNumber(txtFissa2->text());
    const UserGroups& g = m_state.groups;
    // Each flag is paired with a pointer to its list, so the loop fills context.groups in group
    // order 1 to 3, each with its checkbox's ColorCheck.
    const std::pair<bool, const std::vector<qint64>*> groups[]
        = { { g.bGrpNum1, &g.GrpNums1 }, { g.bGrpNum2, &g.GrpNums2 }, { g.bGrpNum3, &g.GrpNums3 } };
    const contCheckBox* boxes[] = { chkGrpNum1, chkGrpNum2, chkGrpNum3 };
    for (size_t k = 0; k < 3; ++k)
        context.groups[k] = { groups[k].first, *groups[k].second, boxes[k]->ColorCheck };
    return context;
}

void contCreaSistema::cmdVisualRidotto_Action()
{
    VisualizzaRidotto();
}

void contCreaSistema::VisualizzaRidotto()
{
    // Only a whole reduced system is shown: a stopped run's columns keep no guarantee.
    if (!m_state.bRidotteComplete) {
        grdSistema->removeAllRows();
        return;
    }
    // The grid gets a new source built over the current reduced list each time the button is
    // pressed.
    grdSistema->setSource(std::make_shared<resultgrid::ResultGridSource>(m_state.Ridotte));
}

void contCreaSistema::appendSavedColumns(const std::vector<ClsColonna>& columns)
{
    const std::size_t first = m_state.Ridotte.size();
    m_state.Ridotte.reserve(first + columns.size());
    // The stored column numbers stay the columns' own; they are kept only when they are not the
    // plain sequence the list implies anyway.
    std::vector<qint64> ids;
    bool ownIds = false;
    ids.reserve(first + columns.size());
    // The existing columns' ids go in first, so that setIds receives one id per column, in list
    // order.
    for (std::size_t i = 0; i < first; ++i)
        ids.push_back(m_state.Ridotte.id(i));
    for (const ClsColonna& c : columns) {
        // Each loaded ID is compared with the id the list reports for the position it is about to
        // fill. Once one differs, ownIds stays true.
        ownIds = ownIds || c.ID != m_state.Ridotte.id(m_state.Ridotte.size());
        ids.push_back(c.ID);
        m_state.Ridotte.append({ static_cast<std::uint8_t>(c.Num1), static_cast<std::uint8_t>(c.Num2),
                                 static_cast<std::uint8_t>(c.Num3), static_cast<std::uint8_t>(c.Num4),
                                 static_cast<std::uint8_t>(c.Num5), static_cast<std::uint8_t>(c.Num6) });
    }
    // Explicit ids are stored only when at least one loaded ID differed from the list's own
    // sequence.
    if (ownIds)
        m_state.Ridotte.setIds(std::move(ids));
    // Marks the list as whole so VisualizzaRidotto will show it. The three m_whole fields are set
    // as endOfRun sets them, but from the controls as they are now.
    m_state.bRidotteComplete = true;
    // The loaded columns belong to the controls as the load has just set them.
    m_wholeChanges = m_state.changeCount;
    m_wholeSelection = oNumeri->GetNumeriSelezionati();
    m_wholeGuarantee = cboRiduzione->currentIndex();
}
