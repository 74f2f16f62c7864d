pragma ComponentBehavior: Bound

import QtQuick

/// A picture book, page by page. It is read aloud, or, when it `waits`, each page after the cover waits for
/// the child to read it, and is read aloud only when asked.
///
/// lesson: {pages: [{picture, sound, words, rows, size, caption, advice, names}], farewell, waits}. Only the
/// cover has a caption, advice that is spoken after its title, and the cards of the names that the story brings,
/// which say them when tapped.
Activity {
    id: story

    readonly property var page: lesson.pages[step]
    readonly property bool waits: (lesson.waits ?? false) && step > 0
    /// The furthest page on which the voice has come to rest.
    property int heard: -1

    function turnTo(index) {
        rustle.say(["effect/page.opus"]);
        arrival.from = 40 * (index - step);
        arrival.restart();
        if (index > step)
            advance();
        else
            begin(index);
    }

    steps: lesson.pages.length
    caption: page.caption ?? ""
    prompt: [page.sound].concat(page.advice ?? [])
    farewell: [lesson.farewell]
    onFinishedChanged: heard = -1
    onBegan: {
        text.setSource("StoryText.qml", { page: page, voice: voice });
        if (!waits)
            voice.say(prompt);
    }

    Voice { id: rustle }
    Connections {
        target: story.voice
        function onRested() { story.heard = Math.max(story.heard, story.step); }
    }

    Picture {
        id: scene
        anchors.horizontalCenter: parent.horizontalCenter
        y: story.caption ? 100 : 62
        width: 570
        height: 323
        source: story.page.picture
        transform: Translate { id: slide }

        // A frame in the colour of the paper rounds the corners.
        Rectangle {
            anchors { fill: parent; margins: -9 }
            radius: 28
            color: "transparent"
            border { width: 10; color: story.color }
        }
    }
    NumberAnimation { id: arrival; target: slide; property: "x"; to: 0; duration: 250; easing.type: Easing.OutCubic }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: scene.y + 10
        spacing: 10

        Repeater {
            model: story.page.names ?? []

            Card {
                id: nameCard

                required property var modelData

                width: Math.max(84, 28 + nameCard.text.length * nameCard.textSize * 0.56)
                height: 64
                textSize: 30
                face: nameCard.modelData
                onTapped: story.voice.say([nameCard.face.sound])
            }
        }
    }

    Loader {
        id: text
        anchors { left: parent.left; right: parent.right; top: scene.bottom; bottom: parent.bottom }
    }

    RoundButton {
        x: 8
        y: back.y - height - 12
        name: "Read it to me"
        picture: "picture/open-book.svg"
        visible: story.waits
        onTapped: story.voice.say([story.page.sound])
    }
    RoundButton {
        id: back
        x: 8
        y: next.y
        name: "Page before"
        picture: "picture/icon-back.svg"
        visible: story.step > 0
        onTapped: story.turnTo(story.step - 1)
    }
    NextButton {
        id: next
        anchors { rightMargin: 8; bottomMargin: 172 }
        width: 68
        visible: story.waits || story.heard >= story.step
        onTapped: story.turnTo(story.step + 1)
    }
}
