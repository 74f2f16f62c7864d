pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Account
import Phonics.Theme

// Face 1 nothing chosen, 2 teacher, 3 student. The two buttons stand in the blanks of the question.
TypeChoiceBase {
    id: choice

    readonly property string filler: "\uffa0".repeat(5)
    readonly property var parts: ["Are you ", filler + "     ", "a teacher or", "     " + filler + "  ", "a student?"]

    // The typeface has no glyph for the filler, so its blank is drawn with spaces.
    function drawn(count: int): string {
        return parts.slice(0, count).join("").replace(/\uffa0/g, "  ");
    }

    function across(count: int): real {
        return (width - question.contentWidth) / 2 + metrics.advanceWidth(drawn(count));
    }

    width: 540
    height: 72
    totalFrames: 3

    component Option: Tile {
        id: option

        property bool picked
        property string picture

        width: 72
        height: 72
        color: picked ? Theme.chosen : Theme.white
        Accessible.role: Accessible.RadioButton
        Accessible.checked: picked

        Rectangle {
            anchors.fill: parent
            radius: option.radius
            color: "transparent"
            border { width: option.picked ? 3 : 2; color: option.picked ? Theme.green : Theme.outline }
        }
        Picture { anchors.centerIn: parent; name: option.visible ? option.picture : ""; size: 52 }
        Rectangle {
            x: 54; y: -8; width: 26; height: 26
            radius: 13
            color: Theme.green
            visible: option.picked

            Glyph { anchors.centerIn: parent; kind: "check"; size: 15; color: Theme.white }
        }
    }

    FontMetrics { id: metrics; font: question.font }
    Caption { id: question; anchors.fill: parent; text: choice.drawn(5); size: 22; fontSizeMode: Text.FixedSize }

    Option {
        name: "chooseone"
        x: choice.across(2) - width - 8
        label: "Teacher"
        picture: "teacher"
        picked: choice.currentFrame === 2
    }
    Option {
        name: "choosetwo"
        x: choice.across(4) - width - 8
        label: "Student"
        picture: "backpack"
        picked: choice.currentFrame === 3
    }
}
