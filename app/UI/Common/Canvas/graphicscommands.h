#pragma once

#include <QPointF>
#include <QUndoCommand>

// Undo step of an object move. The object has moved already when the command
// is pushed, so the first redo does nothing; later steps reach the object
// through the application-wide notification object.
class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(qint64 id, QPointF delta, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    qint64 m_id;
    QPointF m_delta;
    bool m_firstRedo = true;
};

// Undo step of a handle drag.
class ResizeCommand : public QUndoCommand
{
public:
    ResizeCommand(qint64 id, QPointF delta, int index, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    qint64 m_id;
    QPointF m_delta;
    int m_index;
    bool m_firstRedo = true;
};
