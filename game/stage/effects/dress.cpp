/*
 * Start takes the renderer and its shared material once; Update then pushes the band values each
 * frame, following moving bounds.
 */
#include "game/stage/effects/dress.h"

#include "engine/core/game_object.h"

void Dress::Start() {
    m_mr = gameObject()->GetComponent<engine::Renderer>();
    if (m_mr) m_material = m_mr->sharedMaterial();
}

void Dress::Update() {
    if (!m_mr || !m_material) return;
    m_material->SetFloat("_MinY", m_mr->bounds().min().y + fill);
    m_material->SetFloat("_BandHeight", bandHeight);
}
