// The stored forms of the parameter sets of a base: each one names its block in the
// parameters section and is its set's persistence, through which a change is either kept
// locally (the base emits no commands) or turned into a parameter command of the base. The
// block "PARAMBASE" holds them all and applies the parameter commands received or replayed.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "model/basefiles/ZurUrizTrans.h"
#include "model/records/ParametresBase.h"
#include "model/records/ZudDonnee.h"

namespace qv {

inline constexpr uint32_t KCanaryParametresBase = 0xFFEFCDAB;
inline constexpr const char* KNomZudDonneeParametresBase = "PARAMBASE";

class TZudParametresBase : public TAvecInterfaces<TObjetInterfacable, IPersistanceParametresBase> {
  QV_CLASSE(TZudParametresBase, TObjetInterfacable)
  // ABase and AParametres may be nil; neither is owned.
  TZudParametresBase(TZurUrizTrans* ABase, std::string ANom, TParametresBase* AParametres);
  ~TZudParametresBase() override;

  const std::string& Nom() const { return FNom; }
  TParametresBase* Parametres() const { return FParametres; }

  void Transmettre(int32_t AOperation, std::span<const TRef<ICustomParametre>> AParametres, bool AForcer) override;
  // True without a base or while it emits no commands (the base's session then holds a change).
  bool ModificationAutorisee() override;
  int32_t ValeurBase() override { return FBase ? FBase->NumeroBase() : 0; }
  std::string NomFichierBase() override { return FBase ? FBase->NomBase() : std::string(); }
  bool BaseChargee() override { return FBase && FBase->EstChargee(); }

  virtual void EcrireEntete(IFormatter& AFormateur);
  // Raises EExceptionLectureFichier "Nom de paramètres de base incorrect (décalage ?)".
  virtual void LireEntete(IFormatter& AFormateur);

  // Put between groups of blocks to catch a shifted read.
  static void EcrireCanary(IFormatter& AFormateur);
  // Raises EExceptionLectureFichier "Canary non vérifié (décalage ?)".
  static void LireCanary(IFormatter& AFormateur);

private:
  bool Lie() const { return FParametres && FBase && (FBase->Options() & 1) == 0; }

  std::string FNom;
  TZurUrizTrans* FBase;
  TParametresBase* FParametres;
};

// The stored forms by name; it owns them.
class TDictionnaireZudParametresBase {
public:
  // Raises EArgumentInvalide for a second form of the same name.
  void AjouterZudParametresBase(std::unique_ptr<TZudParametresBase, TLibererObjet> AForme);
  // Nil when none.
  TZudParametresBase* GetParametre(const std::string& ANom) const;
  size_t Nombre() const { return FFormes.size(); }

private:
  std::map<std::string, std::unique_ptr<TZudParametresBase, TLibererObjet>> FFormes;
};

// The block "PARAMBASE": it stores nothing of its own (the parameters section does) and
// applies the parameter commands to the set they name. A name it does not know is ignored.
class TZudDonneeParametresBase : public TCustomZudDonneeSansContenu {
  QV_CLASSE(TZudDonneeParametresBase, TCustomZudDonneeSansContenu)
  explicit TZudDonneeParametresBase(TRef<IInfosZurUriz> AInfosZurUriz);

  // Nil is ignored.
  void AjouterZudParametresBase(std::unique_ptr<TZudParametresBase, TLibererObjet> AForme);
  TDictionnaireZudParametresBase& Dictionnaire() { return FDictionnaire; }

  TRef<IResultat> ExecuterCommande(TCommandeModification& ACommande) override;

private:
  TDictionnaireZudParametresBase FDictionnaire;
};

}  // namespace qv
