#pragma once

class AccountCard;
class BookScene;

/// One thing that a user can do on the account cards. It lives as long as its controller and the cards.
class Flow {
public:
    explicit Flow(BookScene& scene)
        : m_scene(scene)
    {
    }

protected:
    BookScene& m_scene;
};
