pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Menu
import Phonics.Records

// All six sections exist at once, so that their children can be reached by name whichever is in view.
LessonMenuBase {
    id: menu

    // The index of the section in view; any other number hides them all.
    property int shown: 0

    Repeater {
        model: MenuContent.sections

        MenuSection {
            required property var modelData
            required property int index

            section: modelData
            visible: index === menu.shown
        }
    }
    Recordlesson { name: "recordlesson" }
}
