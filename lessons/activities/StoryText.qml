pragma ComponentBehavior: Bound

import QtQuick

/// The text of a story's page. Each word lights up as it is read, and says itself when tapped, after its
/// sounds where it has `says`.
///
/// page: {sound, words: [{text, sound, says, start, end}], rows, size}. Each row lists the indices of its
/// words.
Item {
    id: sheet

    required property var page
    required property Voice voice
    /// The word that was tapped last.
    property int touched: -1
    readonly property Look look: Look {}

    Column {
        anchors.centerIn: parent
        scale: Math.min(1, 712 / implicitWidth)

        Repeater {
            model: sheet.page.rows.length

            Row {
                id: row

                required property int index

                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    model: sheet.page.rows[row.index]

                    Tappable {
                        id: place

                        required property int modelData
                        readonly property var word: sheet.page.words[modelData]
                        readonly property bool lit: sheet.voice.current === sheet.page.sound
                            ? sheet.voice.position >= word.start && sheet.voice.position < word.end
                            : sheet.touched === modelData && sheet.voice.current !== ""

                        width: label.implicitWidth + sheet.page.size * 0.36
                        height: 70
                        name: word.text
                        onTapped: {
                            sheet.touched = modelData;
                            sheet.voice.say(word.says ?? [word.sound]);
                        }

                        Rectangle {
                            anchors { fill: parent; topMargin: 6; bottomMargin: 2 }
                            radius: 12
                            color: sheet.look.sun
                            border { width: 3; color: sheet.look.blue }
                            visible: place.lit
                        }
                        Label {
                            id: label
                            anchors.centerIn: parent
                            size: sheet.page.size
                            font.bold: sheet.page.caption !== undefined
                            marked: place.word.text
                        }
                    }
                }
            }
        }
    }
}
