// TPublisher: in-process publish/subscribe of hierarchical events. An event is a path of
// strings; a notification reaches the subscribers of the path and of each shorter prefix,
// most specific first, and whole branches can be silenced by counted deactivations.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qv {

class TPublisher;
using TypeCheminEvenement = std::span<const std::string>;

// A bound method (object and routine); equal when both are.
struct TypeCallbackNotification {
  using TypeRoutine = void (*)(void* AObjet, TPublisher& ASender, TypeCheminEvenement AEvenement, void* AArg);
  void* Objet = nullptr;
  TypeRoutine Routine = nullptr;

  // TypeCallbackNotification::De<&TAbonne::SurEvenement>(this)
  template <auto Methode, class C>
  static TypeCallbackNotification De(C* AObjet) {
    return {AObjet, [](void* O, TPublisher& S, TypeCheminEvenement E, void* A) { (static_cast<C*>(O)->*Methode)(S, E, A); }};
  }
  void operator()(TPublisher& ASender, TypeCheminEvenement AEvenement, void* AArg) const {
    Routine(Objet, ASender, AEvenement, AArg);
  }
  friend bool operator==(const TypeCallbackNotification&, const TypeCallbackNotification&) = default;
};

class TNoeudEvenement {
public:
  TNoeudEvenement(std::string AContenu, TNoeudEvenement* AParent);

  const std::string& Contenu() const { return FContenu; }
  int32_t Niveau() const { return FNiveau; }

private:
  friend class TPublisher;
  static int32_t Hacher(const std::string& AContenu);
  TNoeudEvenement* Enfant(const std::string& AComposant) const;
  TNoeudEvenement* EnfantOuNouveau(const std::string& AComposant);
  bool EstInutile() const;

  std::string FContenu;
  int32_t FNbDesactivations = 0;
  TNoeudEvenement* FParent;
  int32_t FNiveau;
  int32_t FHashContenu;
  std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes;
  std::vector<TypeCallbackNotification> FCallbacks;
  std::vector<TypeCallbackNotification> FCallbacksUneFois;
};

class TPublisher {
public:
  TPublisher();
  virtual ~TPublisher();
  TPublisher(const TPublisher&) = delete;
  TPublisher& operator=(const TPublisher&) = delete;

  bool Abonner(TypeCallbackNotification ACallback, TypeCheminEvenement AEvenement);
  bool AbonnerATout(TypeCallbackNotification ACallback);
  // One-shot subscription: called by the next notification that reaches the node. A
  // callback already waiting there is not added twice.
  bool AbonnerUneFois(TypeCallbackNotification ACallback, TypeCheminEvenement AEvenement);
  bool Desabonner(TypeCallbackNotification ACallback, TypeCheminEvenement AEvenement);
  // False silences the path and everything below it; each False needs one True.
  void ActivationEvenement(TypeCheminEvenement AEvenement, bool AVal);
  void Notifier(TypeCheminEvenement AEvenement, void* AArg);

  // Convenience for literal paths: Notifier({"API", "Cours"}, &LArg).
  bool Abonner(TypeCallbackNotification ACallback, std::initializer_list<std::string> AEvenement) {
    return Abonner(ACallback, Chemin(AEvenement));
  }
  bool Desabonner(TypeCallbackNotification ACallback, std::initializer_list<std::string> AEvenement) {
    return Desabonner(ACallback, Chemin(AEvenement));
  }
  void ActivationEvenement(std::initializer_list<std::string> AEvenement, bool AVal) {
    ActivationEvenement(Chemin(AEvenement), AVal);
  }
  void Notifier(std::initializer_list<std::string> AEvenement, void* AArg) { Notifier(Chemin(AEvenement), AArg); }

  // Number of nodes of the tree, root included (nodes live only while they carry something).
  int32_t NbNoeuds() const;

private:
  static TypeCheminEvenement Chemin(std::initializer_list<std::string> AEvenement) {
    return {AEvenement.begin(), AEvenement.size()};
  }
  TNoeudEvenement* Trouver(TypeCheminEvenement AEvenement, bool AAvecDesactivation) const;
  TNoeudEvenement* TrouverOuCreer(TypeCheminEvenement AEvenement);
  void Ranger(TNoeudEvenement* ANoeud);
  void RangerArbre(TNoeudEvenement* ANoeud);

  std::unique_ptr<TNoeudEvenement> FRacine;
  // While callbacks run, emptied nodes are not freed: the nodes being notified stay valid
  // and the tree is tidied once the outermost notification ends.
  int32_t FNotificationsEnCours = 0;
  bool FRangementDiffere = false;
};

class TPublisherStd : public TPublisher {
public:
  virtual void InhiberEvenementsBase();
  virtual void DesinhiberEvenementsBase();
};

}  // namespace qv
