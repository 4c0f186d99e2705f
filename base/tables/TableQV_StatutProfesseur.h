// Teacher statuses with their teaching quotas (yearly, split into T1, a flat-rate T2 and T3;
// weekly; T1 ceilings) and the weeks they apply to. The statuses the base sets up as its
// initial ones may be neither modified nor deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/EnsembleTrie.h"
#include "model/domains/Domaine.h"
#include "model/domains/Duree.h"

namespace qv {

class TParametresTemps;

struct TypeStatutProfesseur {
  uint32_t Ident = 0;
  std::string Nom;
  TypeDuree QuotiteAnnuelle = 0;
  TypeDuree QuotiteT1 = 0;
  TypeDuree QuotiteT2Forfait = 0;
  TypeDuree QuotiteT3 = 0;
  bool Defaut = false;
  TypeDuree QuotiteHebdo = 0;
  TypeDuree MaximunT1ParSemaine = 0;
  TypeDuree MaximunT1ParCycle = 0;
  TypeDomaine DomaineApplication;
  friend bool operator==(const TypeStatutProfesseur&, const TypeStatutProfesseur&) = default;
};
QV_ENREGISTREMENT(TypeStatutProfesseur, Ident, Nom, QuotiteAnnuelle, QuotiteT1, QuotiteT2Forfait, QuotiteT3, Defaut,
                  QuotiteHebdo, MaximunT1ParSemaine, MaximunT1ParCycle, DomaineApplication)
QV_TABLE_QV_EXTERNE(qv::TypeStatutProfesseur)

class TXiStatutProfesseur_Base : public TXiTableQV<TypeStatutProfesseur> {
  QV_CLASSE(TXiStatutProfesseur_Base, TXiClientServeur_)
  explicit TXiStatutProfesseur_Base(TParametresTemps* AParametresTemps);
  TParametresTemps* ParametresTemps() const { return FParametresTemps; }

private:
  TParametresTemps* FParametresTemps;  // not owned
};

class TXiStatutProfesseur : public TXiStatutProfesseur_Base {
  QV_CLASSE(TXiStatutProfesseur, TXiStatutProfesseur_Base)
  explicit TXiStatutProfesseur(TParametresTemps* AParametresTemps);

  // 35 hours, as a fraction of a day.
  static constexpr TypeDuree KQuotiteHebdoParDefaut = 35.0 / 24.0;

  void Vider() override;
  void InitialiserArticle(TypeStatutProfesseur& ARecord) const override;

  void ProtegerStatut(uint32_t ANumero) { FStatutsProteges.Add(ANumero); }
  bool EstStatutProtege(uint32_t ANumero) const;
  uint32_t StatutDeNom(const std::string& ANom) const { return NumeroPar(1, 0, &TypeStatutProfesseur::Nom, ANom); }
  uint32_t StatutDeNomSansCasse(const std::string& ANom) const;
  uint32_t StatutParDefaut() const { return NumeroPar(2, 1, &TypeStatutProfesseur::Defaut, true); }
  // (yearly − T1 − T3 − flat T2) / T1; 0 for number 0 or without T1. Raises for a missing status.
  double RapportQuotitesT1(uint32_t ANumero) const;
  double AppliquerRapportQuotitesT1(uint32_t ANumero, double AValeur) const { return AValeur * RapportQuotitesT1(ANumero); }
  // yearly − T1 − T3 − flat T2; 0 for a missing status.
  TypeDuree QuotiteRestante(uint32_t ANumero) const;

private:
  TypeEnsemble<uint32_t> FStatutsProteges;
};

}  // namespace qv
