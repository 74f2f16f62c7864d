import QtQuick

RoundButton {
    label: "Close"
    glyph: "cross"
    color: Theme.red
    ink: Theme.white
}
