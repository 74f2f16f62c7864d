pragma ComponentBehavior: Bound
import QtQuick

// A sign of one or two round strokes: cross, check, plus, minus, left, right, up or down.
Item {
    id: glyph

    property string kind
    property color color: Theme.ink
    property real size: 22

    // Each stroke runs from (x1, y1) to (x2, y2) in a square of 1.
    readonly property var strokes: ({
        cross: [[0.15, 0.15, 0.85, 0.85], [0.85, 0.15, 0.15, 0.85]],
        check: [[0.1, 0.55, 0.38, 0.8], [0.38, 0.8, 0.9, 0.22]],
        plus: [[0.1, 0.5, 0.9, 0.5], [0.5, 0.1, 0.5, 0.9]],
        minus: [[0.1, 0.5, 0.9, 0.5]],
        left: [[0.66, 0.1, 0.26, 0.5], [0.26, 0.5, 0.66, 0.9]],
        right: [[0.34, 0.1, 0.74, 0.5], [0.74, 0.5, 0.34, 0.9]],
        up: [[0.1, 0.68, 0.5, 0.28], [0.5, 0.28, 0.9, 0.68]],
        down: [[0.1, 0.32, 0.5, 0.72], [0.5, 0.72, 0.9, 0.32]]
    })[kind] ?? []

    width: size
    height: size

    Repeater {
        model: glyph.strokes

        Rectangle {
            required property var modelData
            readonly property real across: (modelData[2] - modelData[0]) * glyph.size
            readonly property real down: (modelData[3] - modelData[1]) * glyph.size

            x: modelData[0] * glyph.size + (across - width) / 2
            y: modelData[1] * glyph.size + (down - height) / 2
            width: Math.hypot(across, down) + height
            height: glyph.size * 0.2
            radius: height / 2
            rotation: Math.atan2(down, across) * 180 / Math.PI
            color: glyph.color
        }
    }
}
