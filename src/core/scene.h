#pragma once

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class Light;
class Node;
class Physics;
class Text;
}  // namespace engine

namespace core {

class BuildingPanel;
class ConfirmDialog;
class DialogueBox;

/// The fixed parts of the scene, from back to front. They last as long as the game, so none is
/// ever null. Every layer has its origin at the centre of the canvas.
struct Scene {
  // The world, in world units. It is always active, and covered by the manor while at home.
  engine::Node* World = nullptr;
  engine::Camera* MainCamera = nullptr;
  engine::Physics* WorldPhysics = nullptr;
  engine::Image* MapSprite = nullptr;
  engine::Node* MapEvents = nullptr;   ///< The parent of every map object.
  engine::Node* PlayerRole = nullptr;  ///< The party marker.
  engine::Light* PlayerLight = nullptr;

  engine::Node* WeatherCanvas = nullptr;
  // The three places. Switch them with XianShi and YingCang; the game begins in the manor.
  engine::CanvasGroup* FieldCanvas = nullptr;
  engine::CanvasGroup* BattleCanvas = nullptr;
  engine::CanvasGroup* MainCanvas = nullptr;
  BuildingPanel* House = nullptr;
  engine::Node* HouseTransForm = nullptr;  ///< The building panel's content area.

  /// The header, with the labels "PlayerName" and "PlayerID" and the lamp "OnLine" (an Image).
  engine::Node* Haed = nullptr;
  engine::Text* MapName = nullptr;
  engine::Text* TimeInterval = nullptr;
  engine::Text* WeatheText = nullptr;

  engine::Node* MiniGame = nullptr;  ///< Holds the windows that cover a building or the field.
  DialogueBox* SpeakBox = nullptr;
  engine::Node* Login = nullptr;         ///< Holds the windows that cover the start panel.
  engine::CanvasGroup* StarP = nullptr;  ///< The loading screen.
  engine::Text* LoadingText = nullptr;
  ConfirmDialog* DefineDialog = nullptr;
  engine::Node* PointOutList = nullptr;
  engine::Node* TipTrans = nullptr;  ///< The layer of floating tips.
  engine::CanvasGroup* Tooltip = nullptr;
};

}  // namespace core
