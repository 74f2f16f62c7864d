import QtQuick
import Phonics.Theme

Row {
    id: heading

    required property var section
    property real size: 28
    property string levelText: section.levelWord

    spacing: size * 0.27

    Caption { text: "Classic"; size: heading.size; color: Theme.levels[heading.section.level] }
    Caption { text: heading.levelText; size: heading.size; color: Theme.levels[heading.section.level] }
}
