/*
 * Replays object moves and handle drags for undo and redo by emitting signals that carry the
 * object's id and offset. Undo sends the negated offset and clears the first-redo flag, so each
 * later redo sends the original offset again, with the same handle index for a resize.
 */
#include "UI/Common/Canvas/graphicscommands.h"

#include "Common/Core/globalattribute.h"

MoveCommand::MoveCommand(qint64 id, QPointF delta, QUndoCommand *parent)
    : QUndoCommand(parent), m_id(id), m_delta(delta)
{
}

void MoveCommand::undo()
{
    emit GlobalAttribute::instance()->sglGraphicsItemMoved(m_id, -m_delta);
    m_firstRedo = false;
}

void MoveCommand::redo()
{
    if (m_firstRedo)
        return;
    emit GlobalAttribute::instance()->sglGraphicsItemMoved(m_id, m_delta);
}

ResizeCommand::ResizeCommand(qint64 id, QPointF delta, int index, QUndoCommand *parent)
    : QUndoCommand(parent), m_id(id), m_delta(delta), m_index(index)
{
}

void ResizeCommand::undo()
{
    emit GlobalAttribute::instance()->sglGraphicsItemResize(m_id, -m_delta, m_index);
    m_firstRedo = false;
}

void ResizeCommand::redo()
{
    if (m_firstRedo)
        return;
    emit GlobalAttribute::instance()->sglGraphicsItemResize(m_id, m_delta, m_index);
}
