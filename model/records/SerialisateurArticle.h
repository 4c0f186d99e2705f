// Parameter serialisers that let a service take or return articles: a whole article in
// the stored form of its table (enciphered when the table's persistence is), an article
// number as its ident, and a number whose table is chosen by a genre. Numbers are local to
// one copy of a base, idents are the same in every copy; the receiver finds its own table
// by its persistence name in the formatter's context.
#pragma once

#include <vector>

#include "core/serialisation/SerialisateurParametre.h"
#include "model/records/ZudDonnee.h"

namespace qv {

class TSerialisateurArticle : public TSerialisateurParametre {
  QV_CLASSE_SERIALISABLE(TSerialisateurArticle, TSerialisateurParametre)
  explicit TSerialisateurArticle(bool = true) {}
  explicit TSerialisateurArticle(IAccesXiClientServeur& ATable);

  TConteneurParametre* CreerConteneur(const std::string& ANom) override { return Enregistrement().CreerConteneur(ANom); }
  void LibererConteneur(TConteneurParametre* C, bool AFinaliser) override { Enregistrement().LibererConteneur(C, AFinaliser); }
  void CopierValeur(const void* S, void* D, bool AFinaliser) override { Enregistrement().CopierValeur(S, D, AFinaliser); }
  void RazValeur(void* A, bool AFinaliser) override { Enregistrement().RazValeur(A, AFinaliser); }
  int32_t GetTaille() override { return Enregistrement().GetTaille(); }
  int32_t GetAlignement() override { return Enregistrement().GetAlignement(); }
  bool EstTypeGere() override { return Enregistrement().EstTypeGere(); }
  void ConstruireValeur(void* A) override { Enregistrement().ConstruireValeur(A); }
  void DetruireValeur(void* A) override { Enregistrement().DetruireValeur(A); }
  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  ISerialisateurParametre& Enregistrement();
  TZudXi& ZudTable(IFormatter& AFormateur);

  IAccesXiClientServeur* FTable = nullptr;
  TRef<ISerialisateurParametre> FSerialisateurEnregistrement;
  TZudXi* FZudTable = nullptr;
};

class TSerialisateurNumeroArticle : public TSerialisateurParametreRaw {
  QV_CLASSE_SERIALISABLE(TSerialisateurNumeroArticle, TSerialisateurParametreRaw)
  explicit TSerialisateurNumeroArticle(bool = true) : TSerialisateurParametreRaw(4, 4) {}
  explicit TSerialisateurNumeroArticle(IAccesXiClientServeur& ATable) : TSerialisateurParametreRaw(4, 4), FTable(&ATable) {}

  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  IAccesXiClientServeur* FTable = nullptr;
};

// The genre is the first byte of the value of the parameter coupled with this one.
class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreRaw {
  QV_CLASSE_SERIALISABLE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreRaw)
  explicit TSerialisateurNumeroEtGenreArticle(bool = true) : TSerialisateurParametreRaw(4, 4) {}
  // One table per genre, in genre order; nil for a genre whose number travels as it is.
  explicit TSerialisateurNumeroEtGenreArticle(std::vector<IAccesXiClientServeur*> ATables)
      : TSerialisateurParametreRaw(4, 4), FTables(std::move(ATables)) {}

  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  // Nil beyond the genres known: such a number travels as it is.
  IAccesXiClientServeur* TableDeGenre(uint8_t AGenre) const { return AGenre < FTables.size() ? FTables[AGenre] : nullptr; }
  std::vector<IAccesXiClientServeur*> FTables;
};

}  // namespace qv
