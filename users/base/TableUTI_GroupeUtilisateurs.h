// User groups (profiles): what their members may do on a data server, with which business
// clients they may connect, their rights vector per client kind and their automatic
// disconnection. The groups created for a role (an administration origin) are unique per
// origin; the built-in groups are protected.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/EnsembleTrie.h"
#include "core/base/Enumeration.h"
#include "core/base/vocabulary/Administration.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

QV_ENUMERATION(TypeGenreClientMetier, GCM_KRT, GCM_DODODEZUZID)

using TypeConnexionAutoriseeGenreClientMetier = TTableauIndexe<TypeGenreClientMetier, bool>;
using TypeDroitsGenreClientMetier = TTableauIndexe<TypeGenreClientMetier, TypeOctets>;

struct TypeGroupeUtilisateurs {
  uint32_t Ident = 0;
  std::string Nom;
  TypeGenreAutorisation Autorisations = GA_Modif;
  TypeConnexionAutoriseeGenreClientMetier ConnexionAutorisee{};
  TypeDroitsGenreClientMetier Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 7200;
  bool Synchronise = true;
  TypeOrigineCreationGroupeUtilisateur OrigineCreation = OCGU_Utilisateur;
};
QV_ENREGISTREMENT(TypeGroupeUtilisateurs, Ident, Nom, Autorisations, ConnexionAutorisee, Droits, DeconnexionAuto,
                  DelaiDeconnexion, Synchronise, OrigineCreation)

// Bit 0 of the context options: the base keeps one fixed administration group.
inline constexpr uint32_t KOptionGroupeAdministrationFixe = 1;

extern template class TXiClientServeur<TypeGroupeUtilisateurs>;

class TXiGroupeUtilisateurs_Base : public TXiClientServeur<TypeGroupeUtilisateurs> {
  QV_CLASSE(TXiGroupeUtilisateurs_Base, TXiClientServeur_)
  TXiGroupeUtilisateurs_Base();
  // The origin index's mode for a record: unique for an administration group, else not indexed.
  virtual bool EstGroupeAdministration(const TypeGroupeUtilisateurs& ARecord) const = 0;

protected:
  TIndexComparaison<TypeGroupeUtilisateurs>* FIndexNom;
  TIndexComparaison<TypeGroupeUtilisateurs>* FIndexAutorisationsNom;
  TIndexComparaison<TypeGroupeUtilisateurs>* FIndexOrigine;
};

class TXiGroupeUtilisateurs : public TXiGroupeUtilisateurs_Base {
  QV_CLASSE(TXiGroupeUtilisateurs, TXiGroupeUtilisateurs_Base)
  explicit TXiGroupeUtilisateurs(uint32_t AOptionsContexte = 0);

  bool PeutModifierArticle(uint32_t ANumero) override;
  bool PeutSupprimerArticle(uint32_t ANumero) override;
  void Vider() override;
  void InitialiserArticle(TypeGroupeUtilisateurs& ARecord) const override;
  bool EstGroupeAdministration(const TypeGroupeUtilisateurs& ARecord) const override;

  uint32_t OptionsContexte() const { return FOptionsContexte; }
  void AjouterGroupeInitial(uint32_t ANumero) { FGroupesInitiaux.Add(ANumero); }
  bool EstGroupeInitial(uint32_t ANumero) const { return FGroupesInitiaux.Contains(ANumero); }
  // Only with the fixed administration group option, else "Appel de cette fonction
  // interdite dans ce contexte".
  void DefinirGroupeAdministration(uint32_t ANumero);
  uint32_t NumeroGroupeAdministrationFixe() const { return FNumeroGroupeAdministrationFixe; }
  uint32_t NumeroGroupeAdministrateur() const;
  uint32_t NumeroParNom(const std::string& ANom) const;
  // 0 for an origin that makes no administration group.
  uint32_t NumeroParOrigineCreation(TypeOrigineCreationGroupeUtilisateur AOrigine) const;
  // By name.
  std::vector<uint32_t> GroupesDeGenreAutorisation(TypeGenreAutorisation AAutorisations) const;
  // Raises the missing-article exception for a missing group.
  bool EstGroupeAdministrateur(uint32_t ANumero) const;

  static bool EstOrigineAdministration(TypeOrigineCreationGroupeUtilisateur AOrigine) {
    return AOrigine >= OCGU_Admin && AOrigine <= OCGU_ConseildeClasse;
  }

protected:
  TEtatXi* CreerEtat() const override;
  void CopierEtat(TEtatXi& ADestination) const override;
  void RestaurerEtat(const TEtatXi& ASource) override;

private:
  uint32_t FOptionsContexte;
  TypeEnsemble<uint32_t> FGroupesInitiaux;
  uint32_t FNumeroGroupeAdministrationFixe = 0;
};

}  // namespace qv
