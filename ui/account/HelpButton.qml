import QtQuick
import Phonics.Theme

Button {
    width: 44
    label: "?"
    size: 22
    color: Theme.tints[3]
    ink: Theme.tintInks[3]
    Accessible.name: "Help"
}
